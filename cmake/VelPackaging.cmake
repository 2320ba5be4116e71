# Packaging: pkg-config files for hosts built without CMake, and the Debian
# packages made by CPack (`cpack -G DEB` in a build configured with
# CMAKE_INSTALL_PREFIX=/usr).
#
# Install components, one package each:
#   runtime    the shared libraries and their catalogs (the default component)
#   dev        headers, the CMake package, the pkg-config files, the .so links
#   programs   veleditbookmarks, the demo host and their catalogs
#   quick      the Qt Quick library, its QML module and catalogs (when built)
#   quick-dev  its headers, CMake targets and pkg-config file

# Writes <target>.pc and installs it to <libdir>/pkgconfig. REQUIRES names
# pkg-config modules the public headers need (Qt's own: Qt6Core, Qt6Widgets,
# ...; Qt's are given the version this build was made with as a minimum); LIBS
# names further libraries of this project that a host links with it.
#   vel_add_pkgconfig(VelBookmarksWidgets DESCRIPTION "..." REQUIRES VelBookmarks Qt6Widgets)
function(vel_add_pkgconfig target)
    cmake_parse_arguments(P "" "DESCRIPTION" "REQUIRES;LIBS" ${ARGN})

    # Relative to the file itself, so that an installation moved to another
    # prefix (or installed with --prefix) still describes itself.
    set(pc_install_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
    if(IS_ABSOLUTE ${CMAKE_INSTALL_LIBDIR})
        set(pc_prefix ${CMAKE_INSTALL_PREFIX})
    else()
        file(RELATIVE_PATH up ${CMAKE_INSTALL_PREFIX}/${pc_install_dir} ${CMAKE_INSTALL_PREFIX})
        string(REGEX REPLACE "/$" "" up "${up}")
        set(pc_prefix "\${pcfiledir}/${up}")
    endif()
    foreach(dir LIBDIR INCLUDEDIR)
        if(IS_ABSOLUTE ${CMAKE_INSTALL_${dir}})
            set(pc_${dir} ${CMAKE_INSTALL_${dir}})
        else()
            set(pc_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
        endif()
    endforeach()

    set(requires)
    foreach(module IN LISTS P_REQUIRES)
        if(module MATCHES "^Qt6")
            list(APPEND requires "${module} >= ${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR}")
        else()
            list(APPEND requires "${module} = ${PROJECT_VERSION}")
        endif()
    endforeach()
    list(JOIN requires ", " requires)
    set(libs "-l${target}")
    foreach(lib IN LISTS P_LIBS)
        string(APPEND libs " -l${lib}")
    endforeach()

    set(pc_file ${PROJECT_BINARY_DIR}/pkgconfig/${target}.pc)
    file(CONFIGURE OUTPUT ${pc_file} @ONLY CONTENT "prefix=${pc_prefix}
libdir=${pc_LIBDIR}
includedir=${pc_INCLUDEDIR}

Name: ${target}
Description: ${P_DESCRIPTION}
Version: ${PROJECT_VERSION}
Requires: ${requires}
Libs: -L\${libdir} ${libs}
Cflags: -I\${includedir} -I\${includedir}/VelBookmarks
")
    get_target_property(dev ${target} VEL_DEV_COMPONENT)
    install(FILES ${pc_file} DESTINATION ${pc_install_dir} COMPONENT ${dev})
endfunction()

# The Debian packages: only for this project as the top-level one.
function(_vel_setup_cpack)
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGE_NAME velbookmarks)
    set(CPACK_PACKAGE_VENDOR "VelBookmarks developers")
    set(CPACK_PACKAGE_CONTACT "VelBookmarks developers <velbookmarks@example.org>")
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
    set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
    set(CPACK_DEB_COMPONENT_INSTALL ON)
    set(CPACK_COMPONENTS_ALL runtime dev programs)
    if(TARGET VelBookmarksQuick)
        list(APPEND CPACK_COMPONENTS_ALL quick quick-dev)
    endif()
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

    # dpkg-shlibdeps computes the dependencies on Qt and the C++ runtime. The
    # programs' dependency on our own libraries, which another package of
    # this set holds, is named below; the libraries' build folders let
    # dpkg-shlibdeps read them meanwhile.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(private_dirs)
    get_property(libraries GLOBAL PROPERTY VEL_SHARED_LIBRARIES)
    foreach(lib IN LISTS libraries)
        get_target_property(dir ${lib} BINARY_DIR)
        list(APPEND private_dirs ${dir})
    endforeach()
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${private_dirs})

    # The runtime package is named after the libraries' SONAME version.
    set(runtime libvelbookmarks${PROJECT_VERSION_MAJOR})
    set(exact "(= ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})")

    set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${runtime})
    set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
    set(CPACK_DEBIAN_RUNTIME_PACKAGE_GENERATE_SHLIBS ON)
    set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "${PROJECT_DESCRIPTION}
 The shared libraries VelBookmarks (the bookmark tree in an XBEL file, with
 saving, file watching and the bookmark action) and VelBookmarksWidgets
 (bookmark menus, toolbar, context menu and dialog), with their translations.")

    set(CPACK_DEBIAN_DEV_PACKAGE_NAME libvelbookmarks-dev)
    set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
    set(CPACK_DEBIAN_DEV_PACKAGE_ARCHITECTURE_INDEPENDENT OFF)
    set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "${runtime} ${exact}, qt6-base-dev (>= ${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR})")
    set(CPACK_COMPONENT_DEV_DESCRIPTION "${PROJECT_DESCRIPTION} (development files)
 Headers, the CMake package and the pkg-config files of VelBookmarks and
 VelBookmarksWidgets.")

    set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME velbookmarks-programs)
    set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS "${runtime} ${exact}")
    set(CPACK_COMPONENT_PROGRAMS_DESCRIPTION "${PROJECT_DESCRIPTION} (programs)
 The bookmark editor veleditbookmarks and the demo host velbookmarks-demo.")

    # Qt Quick hosts only: the other packages do not need Qt Quick.
    set(CPACK_DEBIAN_QUICK_PACKAGE_NAME libvelbookmarksquick${PROJECT_VERSION_MAJOR})
    set(CPACK_DEBIAN_QUICK_PACKAGE_SECTION libs)
    set(CPACK_DEBIAN_QUICK_PACKAGE_DEPENDS "${runtime} ${exact}, qml6-module-qtquick, qml6-module-qtquick-controls")
    set(CPACK_COMPONENT_QUICK_DESCRIPTION "${PROJECT_DESCRIPTION} (Qt Quick)
 The shared library VelBookmarksQuick and the QML module VelBookmarks 1.0:
 the bookmark manager, the bookmark models, menu and bar for QML.")
    set(CPACK_DEBIAN_QUICK-DEV_PACKAGE_NAME libvelbookmarksquick-dev)
    set(CPACK_DEBIAN_QUICK-DEV_PACKAGE_SECTION libdevel)
    set(CPACK_DEBIAN_QUICK-DEV_PACKAGE_DEPENDS "libvelbookmarksquick${PROJECT_VERSION_MAJOR} ${exact}, libvelbookmarks-dev ${exact}, qt6-declarative-dev (>= ${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR})")
    set(CPACK_COMPONENT_QUICK-DEV_DESCRIPTION "${PROJECT_DESCRIPTION} (Qt Quick development files)
 Headers, CMake targets and the pkg-config file of VelBookmarksQuick.")

    include(CPack)
endfunction()

if(PROJECT_IS_TOP_LEVEL)
    # Once every library target exists.
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _vel_setup_cpack)
endif()
