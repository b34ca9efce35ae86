/*
 * Holds the fixed table of supplier directory categories and two lookups over it.
 * DirectoryCategories exposes the whole table in its written order, and FindDirectoryCategory
 * finds one entry by its key. The table is a static array, so the span and the pointers handed out
 * stay valid for the whole program and nothing is copied.
 */
#include "suppliers/DirectoryCategories.h"

namespace {

// Each entry gives seven strings in CDirectoryCategory's field order, the first being the key that
// FindDirectoryCategory matches. Keys are distinct, and some contain spaces ("HAIR DRESSERS",
// "WEDDING PLANNERS") that a lookup must include. The last two strings are one of three pairs:
// SERVICE with SERVICEMENU, RECEPTION with RECEPTIONMENU, HONEYMOON with HONEYMOONMENU. Three
// entries have null second and third strings, and the fifth string "ODDS AND ENDS" appears twice.
const CDirectoryCategory CATEGORIES[] = {
    {"SERVICEVENUES", "HireServiceVenue", "RunSearchServiceVenue", "Service Venue", "SERVICE VENUES", "SERVICE",
     "SERVICEMENU"},
    {"PHOTOGRAPHERS", "HirePhotographer", "RunSearchPhotographer", "Photographer", "PHOTOGRAPHERS", "SERVICE",
     "SERVICEMENU"},
    {"VIDEOGRAPHERS", "HireVideographer", "RunSearchVideographer", "Videographer", "VIDEOGRAPHERS", "SERVICE",
     "SERVICEMENU"},
    {"HAIR DRESSERS", "HireHairDresser", "RunSearchHairDresser", "Hair Dresser", "HAIR DRESSERS", "SERVICE",
     "SERVICEMENU"},
    {"BEAUTICIANS", "HireBeautician", "RunSearchBeautician", "Beautician", "BEAUTICIANS", "SERVICE", "SERVICEMENU"},
    {"CARS", "HireCars", "RunSearchCars", "Car Hire Company", "WEDDING CARS", "SERVICE", "SERVICEMENU"},
    {"DANCETUITION", "HireDanceTuition", "RunSearchDanceTuition", "Dance Tuition", "DANCE TUITION", "RECEPTION",
     "RECEPTIONMENU"},
    {"MARQUEE", "HireMarquee", "RunSearchMarquee", "Marquee Hire", "MARQUEES", "RECEPTION", "RECEPTIONMENU"},
    {"MUSICIANS", "HireMusicians", "RunSearchMusicians", "Musician/s", "MUSICIANS", "RECEPTION", "RECEPTIONMENU"},
    {"BALLOONSANDDECS", "BuyBalloonsAndDecs", "RunSearchBalloonsAndDecs", "Balloons And Decorations",
     "BALLOONS & DECORATIONS", "RECEPTION", "RECEPTIONMENU"},
    {"FANCYDRESS", "BuyFancyDress", "RunSearchFancyDress", "Fancy Dress", "FANCY DRESS", "RECEPTION",
     "RECEPTIONMENU"},
    {"STATIONERY", "BuyStationery", "RunSearchStationery", "Stationery Provider", "STATIONERY", "RECEPTION",
     "RECEPTIONMENU"},
    {"WEDDING PLANNERS", "HireWeddingPlanner", "RunSearchWeddingPlanner", "Wedding/Party Planner",
     "WEDDING PLANNERS", "SERVICE", "SERVICEMENU"},
    {"SERVICESPECIALISTS", "HireSpecialists", "RunSearchSpecialists", "Wedding Specialists", "SPECIALISTS",
     "SERVICE", "SERVICEMENU"},
    {"RINGS", "BuyJewellery", "RunSearchJewellery", "Ring Makers/Jewellers", "JEWELLERY PROVIDERS", "SERVICE",
     "SERVICEMENU"},
    {"ATTIREFORHER", "BuyAttireForHer", "RunSearchAttireForHer", "Dress Maker/Female Attire", "ATTIRE FOR HER",
     "SERVICE", "SERVICEMENU"},
    {"ATTIREFORHIM", "BuyAttireForHim", "RunSearchAttireForHim", "Suit Maker/Tailor", "ATTIRE FOR HIM", "SERVICE",
     "SERVICEMENU"},
    {"FLOWERS", "BuyFlowers", "RunSearchFlowers", "Florist", "FLORISTS", "SERVICE", "SERVICEMENU"},
    {"INSURANCE", "BuyInsurance", "RunSearchInsurance", "Insurance Provider", "WEDDING INSURANCE VENDORS", "SERVICE",
     "SERVICEMENU"},
    {"SERVICEODDSANDENDS", nullptr, nullptr, "Service Odds And Ends", "ODDS AND ENDS", "SERVICE", "SERVICEMENU"},
    {"RECEPTIONVENUES", "HireVenue", "RunSearchVenue", "Reception Venue", "RECEPTION VENUES", "RECEPTION",
     "RECEPTIONMENU"},
    {"CATERERS", "HireCaterer", "RunSearchCaterer", "Caterer", "CATERERS", "RECEPTION", "RECEPTIONMENU"},
    {"DISCJOCKEYS", "HireDJ", "RunSearchDJ", "DJ", "DISC JOCKEYS", "RECEPTION", "RECEPTIONMENU"},
    {"ENTERTAINER", "HireEntertainer", "RunSearchEntertainer", "Entertainer", "ENTERTAINERS", "RECEPTION",
     "RECEPTIONMENU"},
    {"GIFTREGISTRY", "HireGiftRegistry", "RunSearchGiftRegistry", "Gift Registry Provider", "GIFT REGISTRIES",
     "RECEPTION", "RECEPTIONMENU"},
    {"RECEPTIONSPECIALISTS", nullptr, nullptr, "Reception Specialist", "SPEICIALISTS", "RECEPTION", "RECEPTIONMENU"},
    {"WEDDINGCAKE", "BuyWeddingCake", "RunSearchWeddingCake", "Cake Maker", "CAKE MAKERS", "RECEPTION",
     "RECEPTIONMENU"},
    {"PLACESETTINGS", "BuyPlaceSettings", "RunSearchPlaceSettings", "Place Settings", "PLACE SETTING MAKERS",
     "RECEPTION", "RECEPTIONMENU"},
    {"FAVOURS", "BuyFavoursAndGifts", "RunSearchFavoursAndGifts", "Favours and Gifts", "WEDDING FAVOURS & GIFTS",
     "RECEPTION", "RECEPTIONMENU"},
    {"RECEPTIONODDSANDENDS", nullptr, nullptr, "Reception Odds And Ends", "ODDS AND ENDS", "RECEPTION",
     "RECEPTIONMENU"},
    {"FLIGHTS", "HireFlights", "RunSearchFlights", "Holiday Flight Provider", "FLIGHTS", "HONEYMOON",
     "HONEYMOONMENU"},
    {"HONEYMOONACCOMMODATION", "HireAccommodation", "RunSearchAccommodation", "Holiday Accomodation Provider",
     "HONEYMOON ACCOMMODATION OPERATORS", "HONEYMOON", "HONEYMOONMENU"},
    {"PACKAGEDEAL", "HirePackageDeal", "RunSearchPackageDeal", "Holiday Package Deal Provider",
     "PACKAGE DEALS OPERATORS", "HONEYMOON", "HONEYMOONMENU"},
};

} // namespace

// The span covers all 33 entries in the order written, with the service, reception and honeymoon
// entries interleaved as the table lists them.
std::span<const CDirectoryCategory> DirectoryCategories()
{
    return CATEGORIES;
}

const CDirectoryCategory* FindDirectoryCategory(const CString& key)
{
    // Linear scan using ==; the first match is returned, and an unknown key such as "CAKES" gives
    // nullptr.
    for (const CDirectoryCategory& category : CATEGORIES)
        if (key == category.m_Key)
            return &category;
    return nullptr;
}
