# Translation catalogs: the loader compiled into each library, the Qt Linguist
# sources kept in this folder (<catalog>_<language>.ts) and the compiled .qm
# catalogs.
#
# Build targets:
#   update_translations   re-extracts the texts of the libraries and programs into the .ts
#                         files of this folder (translations are kept)
#   <library>_catalogs    compiles the .qm files (part of the default build)
#
# The compiled catalogs are laid out in the build tree as they are installed,
# under VEL_CATALOG_BUILD_DIR (<build>/share/locale/<language>/LC_MESSAGES/),
# so a program run with that folder among its XDG_DATA_DIRS finds them.

if(CMAKE_CROSSCOMPILING AND QT_HOST_PATH_CMAKE_DIR)
    # lupdate and lrelease run on the build machine: take the host's tools.
    find_package(Qt6LinguistTools 6.4 REQUIRED CONFIG
        PATHS ${QT_HOST_PATH_CMAKE_DIR} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
else()
    find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)
endif()

# The languages with a catalog. "en" is the catalog the loader always tries
# first; it holds no translations of its own but lets a translator override
# English texts.
# Folder names as the loader tries them: the system locale's name, its BCP 47
# name, then the bare language; pt_BR and zh_CN carry their country because
# other variants of their language differ.
set(VEL_CATALOG_LANGUAGES en de fr es pt_BR it pl ru uk zh_CN ja ko)
set(VEL_CATALOG_BUILD_DIR ${PROJECT_BINARY_DIR}/share)
# Per catalog, the list of sources its texts are extracted from (<catalog>.lst).
set(VEL_CATALOG_SOURCES_DIR ${PROJECT_BINARY_DIR}/i18n)

# The framework services have no catalog of their own; their texts (the
# standard actions) reach the user through the widgets menus.
set(VEL_CATALOG_EXTRA_TARGETS_velbookmarkswidgets6_qt VelFramework VelFrameworkWidgets)
# The core library's internal static targets are built into it.
set(VEL_CATALOG_EXTRA_TARGETS_velbookmarks6_qt VelBookmarksFile VelBookmarksXml VelBookmarksMerge)

set(VEL_I18N_DIR ${CMAKE_CURRENT_LIST_DIR})

# Compiles the translation catalog loader into a library, with the name of
# the catalog it installs.
function(vel_compile_catalog_loader target catalog)
    target_sources(${target} PRIVATE
        ${VEL_I18N_DIR}/velcatalogloader_p.h
        ${VEL_I18N_DIR}/velcatalogloader.cpp
        ${VEL_I18N_DIR}/velcatalogstartup.cpp)
    # The data folder is found from where the binary lies at run time, so the
    # path from its installed folder is compiled in.
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        set(binary_dir ${CMAKE_INSTALL_FULL_BINDIR})
        target_compile_definitions(${target} PRIVATE VEL_CATALOG_IN_PROGRAM)
    else()
        set(binary_dir ${CMAKE_INSTALL_FULL_LIBDIR})
        target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
    endif()
    file(RELATIVE_PATH datadir_relative ${binary_dir} ${CMAKE_INSTALL_FULL_DATADIR})
    # On the target rather than the source file, so that two libraries of one
    # folder can carry different catalogs.
    target_compile_definitions(${target} PRIVATE
        VEL_CATALOG_NAME="${catalog}"
        VEL_INSTALL_DATADIR="${CMAKE_INSTALL_FULL_DATADIR}"
        VEL_INSTALL_DATADIR_RELATIVE="${datadir_relative}")
endfunction()

# Compiles the loader into a library or program of this project and builds
# and installs its catalog.
function(vel_add_catalog_loader target catalog)
    vel_compile_catalog_loader(${target} ${catalog})
    # A program's catalog goes with the program, a library's with the library.
    get_target_property(type ${target} TYPE)
    get_target_property(component ${target} VEL_RUNTIME_COMPONENT)
    if(type STREQUAL "EXECUTABLE")
        set(component programs)
    elseif(NOT component)
        set(component runtime)
    endif()

    set(ts_files)
    set(qm_files)
    foreach(lang IN LISTS VEL_CATALOG_LANGUAGES)
        set(ts ${VEL_I18N_DIR}/${catalog}_${lang}.ts)
        set(qm_dir ${VEL_CATALOG_BUILD_DIR}/locale/${lang}/LC_MESSAGES)
        set(qm ${qm_dir}/${catalog}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_dir}
            COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
            DEPENDS ${ts} Qt6::lrelease
            COMMENT "Compiling catalog ${catalog} (${lang})"
            VERBATIM)
        install(FILES ${qm} DESTINATION ${CMAKE_INSTALL_DATADIR}/locale/${lang}/LC_MESSAGES
                COMPONENT ${component})
        list(APPEND ts_files ${ts})
        list(APPEND qm_files ${qm})
    endforeach()
    add_custom_target(${target}_catalogs ALL DEPENDS ${qm_files})
    # For the catalog tests: every catalog of this build and its target.
    set_property(GLOBAL APPEND PROPERTY VEL_CATALOGS ${catalog})
    set_property(GLOBAL APPEND PROPERTY VEL_CATALOG_TARGETS ${target}_catalogs)

    # Extraction needs every source of the library, so it is set up once the
    # calling folder has been read to its end.
    cmake_language(EVAL CODE
        "cmake_language(DEFER CALL _vel_add_catalog_lupdate [[${target}]] [[${catalog}]] [[${ts_files}]])")
endfunction()

function(_vel_add_catalog_lupdate target catalog ts_files)
    set(sources)
    foreach(source_target IN ITEMS ${target} ${VEL_CATALOG_EXTRA_TARGETS_${catalog}})
        get_target_property(target_sources ${source_target} SOURCES)
        get_target_property(target_dir ${source_target} SOURCE_DIR)
        foreach(source IN LISTS target_sources)
            if(source MATCHES "\\.(cpp|h|qml)$")
                get_filename_component(source ${source} ABSOLUTE BASE_DIR ${target_dir})
                # Not the code that Qt's tools generate (QML modules).
                if(NOT source MATCHES "^${PROJECT_BINARY_DIR}/")
                    list(APPEND sources ${source})
                endif()
            endif()
        endforeach()
    endforeach()
    # The same sources for the test that checks the .ts files are up to date.
    list(JOIN sources "\n" source_lines)
    file(WRITE ${VEL_CATALOG_SOURCES_DIR}/${catalog}.lst "${source_lines}\n")

    # No source locations in the .ts files: they would change with every edit.
    # Texts gone from the code are dropped, translations and all.
    qt6_add_lupdate(${target}
        TS_FILES ${ts_files}
        SOURCES ${sources}
        OPTIONS -locations none -no-obsolete -silent)
endfunction()
