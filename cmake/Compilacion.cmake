# Compiler cache, linker, warnings and the helpers that declare libraries and tests.
#
# One optimised build serves the program, the benchmarks and the tests. It
# carries no debug information and no precompiled headers: the libraries are
# compiled a few sources at a time (unity batches), which spares most of the
# Qt headers' parsing, and every compilation goes through the compiler cache.

find_program(ZEPLAR_CCACHE ccache)
if(ZEPLAR_CCACHE)
  # Paths inside the checkout are hashed relative to it. The cache's key is
  # the source and the exact bytes of every header the compiler reported
  # reading (depend mode): a miss costs one compilation, not a preprocessing
  # pass besides it.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_DEPEND=1 ${ZEPLAR_CCACHE})
endif()

# mold links the hundred-odd test programs in a fraction of the default linker's time.
find_program(ZEPLAR_MOLD mold)
if(ZEPLAR_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# A library's sources compile while the libraries below it still build: only
# linking waits for them (nothing here generates headers another target reads).
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

add_compile_options(-Wall -Wextra)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Sources per unity batch of a library: larger batches parse the Qt headers
# fewer times; smaller ones recompile less after a change.
set(ZEPLAR_LOTE_UNIDAD 8)

# zeplar_library(<name> DEPENDS <targets...>)
# Builds every .cpp of the current folder into the library zeplar_<name>.
function(zeplar_library nombre)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB fuentes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(zeplar_${nombre} STATIC ${fuentes})
  target_include_directories(zeplar_${nombre} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(zeplar_${nombre} PUBLIC ${ARG_DEPENDS})
  set_target_properties(zeplar_${nombre} PROPERTIES
      UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZEPLAR_LOTE_UNIDAD})
  # X11's and the MariaDB client's headers define macros (Bool, None, Status,
  # NOT_NULL_FLAG...) that would break the Qt code batched beside them: such a
  # source is compiled alone.
  foreach(fuente ${fuentes})
    file(STRINGS ${fuente} macros REGEX "#include <(X11/|mysql\\.h>)")
    if(macros)
      set_source_files_properties(${fuente} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# zeplar_tests(<library> [DEPENDS <targets...>])
# One test program per tst_*.cpp of the current folder, linked to zeplar_<library>.
# The folder's shared support (apoyo_*.h) is compiled once, into
# zeplar_apoyo_<library>, which every test of the folder links.
function(zeplar_tests biblioteca)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB pruebas CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  file(GLOB apoyo CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/apoyo_*.h)
  set(enlaces zeplar_${biblioteca} zeplar_pruebas ${ARG_DEPENDS} Qt6::Test)
  if(apoyo)
    add_library(zeplar_apoyo_${biblioteca} STATIC ${apoyo})
    set_target_properties(zeplar_apoyo_${biblioteca} PROPERTIES LINKER_LANGUAGE CXX)
    target_link_libraries(zeplar_apoyo_${biblioteca} PUBLIC ${enlaces})
    set(enlaces zeplar_apoyo_${biblioteca})
  endif()

  foreach(fuente ${pruebas})
    get_filename_component(prueba ${fuente} NAME_WE)
    set(objetivo ${biblioteca}_${prueba})
    add_executable(${objetivo} ${fuente})
    target_link_libraries(${objetivo} PRIVATE ${enlaces})
    add_test(NAME ${objetivo} COMMAND ${objetivo})
    set_tests_properties(${objetivo} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        TIMEOUT 300)
  endforeach()
endfunction()
