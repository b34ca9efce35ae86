#pragma once
// Where each letter lies in the letter bitmaps: source x and width, by the
// letter's index. Headings (bitmap 936) hold "A" to "Z" then "&"; menu
// letters (bitmaps 933, 934, 935) hold "A" to "Z", "." and "&". The forms
// copy letters by these tables, and the bitmaps are drawn to them.

constexpr int HEADING_LETTER_COUNT = 27;
constexpr char HEADING_LETTERS[HEADING_LETTER_COUNT + 1] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ&";
constexpr int HEADING_LETTER_X[HEADING_LETTER_COUNT] = {0,   13,  23,  34,  45,  54,  63,  75,  85,
                                                        91,  99,  109, 117, 129, 139, 152, 162, 175,
                                                        186, 196, 208, 220, 233, 252, 264, 276, 286};
constexpr int HEADING_LETTER_WIDTH[HEADING_LETTER_COUNT] = {13, 10, 11, 11, 9,  9,  12, 10, 6,  8, 10, 8,  12, 10,
                                                            13, 10, 13, 11, 10, 12, 12, 13, 19, 12, 12, 10, 14};

constexpr int MENU_LETTER_COUNT = 28;
constexpr char MENU_LETTERS[MENU_LETTER_COUNT + 1] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ.&";
constexpr int MENU_LETTER_X[MENU_LETTER_COUNT] = {0,   12,  22,  34,  47,  58,  67,  81,  93,  100,
                                                  109, 120, 129, 144, 156, 170, 179, 193, 204, 214,
                                                  227, 238, 249, 266, 276, 289, 301, 303};
constexpr int MENU_LETTER_WIDTH[MENU_LETTER_COUNT] = {11, 9,  10, 11, 9,  9,  12, 10, 6,  7, 10, 8,  12, 10,
                                                      12, 9,  12, 11, 10, 12, 10, 10, 16, 10, 12, 9, 2,  13};
