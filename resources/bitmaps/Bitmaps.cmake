# Numbered bitmaps: each recipe in this folder is drawn at build time into
# <id>.png, and the pictures are compiled into orvanta_resources as Qt
# resources under /bitmaps. Recipes register themselves; the OBJECT library
# keeps every recipe file in the generator.
file(GLOB BITMAP_RECIPE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_library(orvanta_bitmap_recipes OBJECT ${BITMAP_RECIPE_SOURCES})
target_link_libraries(orvanta_bitmap_recipes PUBLIC platform_gdi)

# Where the letters lie in the letter bitmaps: shared by their recipes and
# by the forms, which copy letters from the drawn bitmaps (orvanta_framework
# links it). Only this header is seen.
add_library(orvanta_letter_glyphs INTERFACE)
orvanta_include_root(orvanta_letter_glyphs resources/bitmaps/LetterGlyphTables.h)

add_executable(BitmapGenerator ${CMAKE_SOURCE_DIR}/tools/BitmapGenerator.cpp)
target_link_libraries(BitmapGenerator PRIVATE orvanta_bitmap_recipes)
orvanta_include_root(BitmapGenerator tools)

set(BITMAPS_DIR ${CMAKE_CURRENT_BINARY_DIR}/bitmaps)
add_custom_command(
    OUTPUT ${BITMAPS_DIR}/qrc_bitmaps.cpp
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:BitmapGenerator> ${BITMAPS_DIR}
    COMMAND Qt6::rcc --name bitmaps --output ${BITMAPS_DIR}/qrc_bitmaps.cpp ${BITMAPS_DIR}/bitmaps.qrc
    DEPENDS BitmapGenerator
    COMMENT "Drawing the bitmaps"
)
add_library(orvanta_bitmap_resources OBJECT ${BITMAPS_DIR}/qrc_bitmaps.cpp)
target_link_libraries(orvanta_bitmap_resources PRIVATE Qt6::Core)
# Linked as objects into every program, so the resources' initialiser is
# never dropped from a static archive.
add_dependencies(orvanta_resources orvanta_bitmap_resources)
target_link_libraries(orvanta_resources INTERFACE "$<TARGET_OBJECTS:orvanta_bitmap_resources>")

# Developer tool: a sheet of every bitmap with its id.
add_executable(BitmapPreview ${CMAKE_SOURCE_DIR}/tools/BitmapPreview.cpp)
target_link_libraries(BitmapPreview PRIVATE orvanta_bitmap_recipes orvanta_resources)
orvanta_include_root(BitmapPreview tools)
