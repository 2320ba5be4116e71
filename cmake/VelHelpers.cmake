# Helpers shared by the library targets and the tests.

# Warnings for our own targets; -Werror only in developer builds (VEL_WERROR).
function(vel_set_warnings target)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
            -Wnon-virtual-dtor -Woverloaded-virtual)
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${target} PRIVATE -Wshadow=local)
        else()
            # Qt's logging macros take no arguments after the category.
            target_compile_options(${target} PRIVATE -Wno-gnu-zero-variadic-macro-arguments)
        endif()
        if(VEL_WERROR)
            target_compile_options(${target} PRIVATE -Werror)
        endif()
    endif()
endfunction()

# Strict string handling for library code.
function(vel_set_strict_definitions target)
    target_compile_definitions(${target} PRIVATE
        QT_NO_CAST_FROM_ASCII
        QT_NO_CAST_TO_ASCII
        QT_NO_CAST_FROM_BYTEARRAY
        QT_NO_FOREACH
        QT_NO_KEYWORDS
        QT_USE_QSTRINGBUILDER
        QT_NO_URL_CAST_FROM_STRING)
endfunction()

# A shared library of this project: versioned, hidden symbols, an export header
# named <basename>_export.h, exported into the VelBookmarks package. PACKAGE
# names the install component of the library (default runtime); its
# development files go to <PACKAGE>-dev then (default dev).
function(vel_add_library target)
    cmake_parse_arguments(L "" "EXPORT_BASE;EXPORT_SET;PACKAGE" "" ${ARGN})
    if(NOT L_EXPORT_SET)
        set(L_EXPORT_SET VelBookmarksTargets)
    endif()
    if(L_PACKAGE)
        set(runtime ${L_PACKAGE})
        set(dev ${L_PACKAGE}-dev)
    else()
        set(runtime runtime)
        set(dev dev)
    endif()
    add_library(${target} SHARED)
    add_library(VelBookmarks::${target} ALIAS ${target})
    set_target_properties(${target} PROPERTIES
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        EXPORT_NAME ${target}
        # Installed side by side: each finds the others wherever the prefix is.
        INSTALL_RPATH "$ORIGIN"
        VEL_RUNTIME_COMPONENT ${runtime}
        VEL_DEV_COMPONENT ${dev})
    string(TOLOWER ${target} lower)
    string(TOUPPER ${target} upper)
    generate_export_header(${target}
        BASE_NAME ${upper}
        EXPORT_FILE_NAME ${VEL_FORWARD_INCLUDE_DIR}/VelBookmarks/${lower}_export.h)
    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${VEL_FORWARD_INCLUDE_DIR}>
        $<BUILD_INTERFACE:${VEL_FORWARD_INCLUDE_DIR}/VelBookmarks>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
        $<INSTALL_INTERFACE:${VEL_INSTALL_INCLUDE_DIR}>)
    vel_set_warnings(${target})
    vel_set_strict_definitions(${target})
    # Catch missing symbols when the library is linked, not in its users.
    if(NOT VEL_BUILD_FUZZERS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_link_options(${target} PRIVATE -Wl,--no-undefined)
    endif()
    install(TARGETS ${target} EXPORT ${L_EXPORT_SET}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${runtime} NAMELINK_COMPONENT ${dev}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${dev}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${runtime})
    install(FILES ${VEL_FORWARD_INCLUDE_DIR}/VelBookmarks/${lower}_export.h
        DESTINATION ${VEL_INSTALL_INCLUDE_DIR} COMPONENT ${dev})
    set_property(GLOBAL APPEND PROPERTY VEL_SHARED_LIBRARIES ${target})
endfunction()

# An internal piece of the core library, built once as a static library with
# position-independent code: linked privately into VelBookmarks and into the
# few programs and libraries of this project that need it (the editor, sync,
# tests, benchmarks, fuzzers). Never installed, so none of its symbols becomes
# ABI. Its headers are reached from the core root: "file/velfilereader_p.h".
function(vel_add_internal_library target)
    cmake_parse_arguments(I "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${target} STATIC ${I_SOURCES})
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/core>
        $<BUILD_INTERFACE:${VEL_FORWARD_INCLUDE_DIR}>)
    target_link_libraries(${target} PUBLIC ${I_LIBS})
    vel_set_warnings(${target})
    vel_set_strict_definitions(${target})
endfunction()

# Adds sources to a library; headers listed after PUBLIC_HEADERS are installed
# and get a forwarding header in the build tree's include folder.
function(vel_library_sources target)
    cmake_parse_arguments(S "" "" "SOURCES;PUBLIC_HEADERS" ${ARGN})
    target_sources(${target} PRIVATE ${S_SOURCES} ${S_PUBLIC_HEADERS})
    get_target_property(dev ${target} VEL_DEV_COMPONENT)
    if(NOT dev)
        set(dev dev)
    endif()
    foreach(header IN LISTS S_PUBLIC_HEADERS)
        get_filename_component(abs ${header} ABSOLUTE)
        get_filename_component(name ${header} NAME)
        file(CONFIGURE OUTPUT ${VEL_FORWARD_INCLUDE_DIR}/VelBookmarks/${name}
             CONTENT "#include \"${abs}\"\n" @ONLY)
        install(FILES ${header} DESTINATION ${VEL_INSTALL_INCLUDE_DIR} COMPONENT ${dev})
    endforeach()
endfunction()

# A Qt Test executable registered with CTest. Widget tests run offscreen.
#   vel_add_test(tst_name SOURCES a.cpp LIBS VelBookmarks [TIMEOUT s])
function(vel_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    vel_set_warnings(${name})
    target_compile_definitions(${name} PRIVATE QT_NO_FOREACH QT_NO_KEYWORDS)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
