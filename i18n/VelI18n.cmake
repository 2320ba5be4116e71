# Compiles the translation catalog loader into a library, with the name of
# that library's catalog.
function(vel_add_catalog_loader target catalog)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/i18n/velcatalogloader.cpp)
    set_property(SOURCE ${PROJECT_SOURCE_DIR}/i18n/velcatalogloader.cpp
        TARGET_DIRECTORY ${target}
        APPEND PROPERTY COMPILE_DEFINITIONS VEL_CATALOG_NAME="${catalog}")
endfunction()
