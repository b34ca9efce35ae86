/*
 * Holds the chooser's fixed list of thirty category names with their directory keys, in display
 * order, and hands it out as a span over a static array. The array lives for the whole program, so
 * a caller may keep the span. Names and keys do not follow one rule ("Jewellery Provider" is
 * "RINGS"), so each key is written out exactly, spaces included.
 */
#include "suppliers/SupplierCategories.h"

namespace {

// Alphabetical but for "Reception Venue"; two keys hold a space.
const CSupplierCategory CATEGORIES[] = {
    {"Balloons and Decorations", "BALLOONSANDDECS"},
    {"Beautician", "BEAUTICIANS"},
    {"Cake Maker", "WEDDINGCAKE"},
    {"Caterer", "CATERERS"},
    {"Dance Tuition", "DANCETUITION"},
    {"Disc Jockey", "DISCJOCKEYS"},
    {"Entertainer", "ENTERTAINER"},
    {"Fancy Dress Hire", "FANCYDRESS"},
    {"Favour Makers", "FAVOURS"},
    {"Female Attire", "ATTIREFORHER"},
    {"Flight Provider", "FLIGHTS"},
    {"Florist", "FLOWERS"},
    {"Formal Male Attire", "ATTIREFORHIM"},
    {"Gift Registry Operator", "GIFTREGISTRY"},
    {"Hair Dressing", "HAIR DRESSERS"},
    {"Honeymoon Accommodation", "HONEYMOONACCOMMODATION"},
    {"Insurance Provider", "INSURANCE"},
    {"Jewellery Provider", "RINGS"},
    {"Marquee Hire", "MARQUEE"},
    {"Musician", "MUSICIANS"},
    {"Package Deal Broker", "PACKAGEDEAL"},
    {"Photographer", "PHOTOGRAPHERS"},
    {"Place Settings", "PLACESETTINGS"},
    {"Service Specialist", "SERVICESPECIALISTS"},
    {"Service Venue", "SERVICEVENUES"},
    {"Stationery Specialist", "STATIONERY"},
    {"Reception Venue", "RECEPTIONVENUES"},
    {"Videographer", "VIDEOGRAPHERS"},
    {"Wedding Car Hire", "CARS"},
    {"Wedding/Party Planner", "WEDDING PLANNERS"},
};

} // namespace

std::span<const CSupplierCategory> SupplierCategories()
{
    // The span takes its length from the array, so adding a row needs no other change here.
    return CATEGORIES;
}
