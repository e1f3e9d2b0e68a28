# Compiler cache, warnings and the helpers that declare libraries and tests.

find_program(ZEPLAR_CCACHE ccache)
if(ZEPLAR_CCACHE)
  # Precompiled headers need these so that ccache can still hit.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}"
      ${ZEPLAR_CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

add_compile_options(-Wall -Wextra)

# Every test program links the static libraries whole: uncompressed, the debug
# information of a Debug tree fills gigabytes of disk.
add_compile_options($<$<CONFIG:Debug>:-gz>)
add_link_options($<$<CONFIG:Debug>:-gz>)

# Headers precompiled once per library; every library and test uses the same set.
set(ZEPLAR_PCH
    <QtCore/QString>
    <QtCore/QStringList>
    <QtCore/QVariant>
    <QtCore/QList>
    <QtCore/QHash>
    <QtCore/QObject>
    <QtCore/QDate>
    <QtSql/QSqlQuery>
    <QtWidgets/QWidget>)

# zeplar_library(<name> DEPENDS <targets...>)
# Builds every .cpp of the current folder into the library zeplar_<name>.
function(zeplar_library nombre)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB fuentes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(zeplar_${nombre} STATIC ${fuentes})
  target_include_directories(zeplar_${nombre} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(zeplar_${nombre} PUBLIC ${ARG_DEPENDS})
  target_precompile_headers(zeplar_${nombre} PRIVATE ${ZEPLAR_PCH})
endfunction()

# zeplar_tests(<library> [DEPENDS <targets...>])
# One test program per tst_*.cpp of the current folder, linked to zeplar_<library>.
# The programs of one folder share one precompiled header: Qt's test library
# defines the folder into every test, so a header cannot be shared across folders.
function(zeplar_tests biblioteca)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB pruebas CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  file(GLOB apoyo CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/apoyo_*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/apoyo_*.h)
  set(enlaces zeplar_${biblioteca} zeplar_pruebas ${ARG_DEPENDS} Qt6::Test)

  set(cabecera pch_pruebas_${biblioteca})
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${cabecera}.cpp "// holds the precompiled header of the tests of this folder\n")
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${cabecera}.cpp PROPERTIES SKIP_AUTOGEN ON)
  add_library(${cabecera} STATIC ${CMAKE_CURRENT_BINARY_DIR}/${cabecera}.cpp)
  target_link_libraries(${cabecera} PRIVATE ${enlaces})
  target_precompile_headers(${cabecera} PRIVATE ${ZEPLAR_PCH} <QtTest/QTest>)

  foreach(fuente ${pruebas})
    get_filename_component(prueba ${fuente} NAME_WE)
    set(objetivo ${biblioteca}_${prueba})
    add_executable(${objetivo} ${fuente} ${apoyo})
    target_link_libraries(${objetivo} PRIVATE ${enlaces})
    target_precompile_headers(${objetivo} REUSE_FROM ${cabecera})
    add_test(NAME ${objetivo} COMMAND ${objetivo})
    set_tests_properties(${objetivo} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        TIMEOUT 300)
  endforeach()
endfunction()
