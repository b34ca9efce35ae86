#pragma once
// The supplier directory's adverts the benches search, written into the
// test install's accounts database: every advert shown in Britain (the
// place the directory presets), with an address, links, a two-line
// description and one banner whose file is already in the banner folder.

#include "data/DatabaseRoutines.h"
#include "framework/BannerImages.h"
#include "platform/files/CPaths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

// A 24-bit BMP of one grey.
inline std::string BenchBannerBmp(int width, int height)
{
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const int size = 54 + rowBytes * height;
    std::string bmp(static_cast<size_t>(size), '\x7f');
    auto put = [&](int at, int value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            bmp[static_cast<size_t>(at + i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    std::fill(bmp.begin(), bmp.begin() + 54, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    put(2, size, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, width, 4);
    put(22, height, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, rowBytes * height, 4);
    return bmp;
}

// Britain as the place of the last search, and the adverts' banner file.
inline void PrepareBenchDirectory()
{
    ExecuteSql(g_AccountsConnection, "INSERT INTO Countries (ID, Name, Active) VALUES (910, 'Britain', 'Yes')");
    ExecuteSql(g_AccountsConnection,
               "UPDATE Settings SET DefaultCountrySelection=910, DefaultInnerCountrySelection=0, "
               "DefaultCountyStateSelection=0");
    std::filesystem::create_directories(BannerFolder().ToUtf8());
    std::ofstream(paths::Join(BannerFolder(), "AC1ADNAMEbanner.bmp").ToUtf8(), std::ios::binary)
        << BenchBannerBmp(468, 60);
}

// So many florists, then so many caterers, in place of the adverts there
// were; one statement, so that a bench may fill its sizes again and again.
inline void FillBenchAdverts(int florists, int caterers)
{
    CDbTransaction transaction(g_AccountsConnection);
    ExecuteSql(g_AccountsConnection, "DELETE FROM FernleafAds");
    ExecuteSql(g_AccountsConnection,
               "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
               "INSERT INTO FernleafAds (AccountNumber, AdNumber, CompanyDisplayName, ServiceType, "
               "AdAppearsInCountry, AdAppearsInRegions, ChosenAdvertising, Active, BannerName, Email, "
               "WebsiteLanding, WebsiteDisplay, Address1, City, ShowCompanyAddress, ShowTelephone, Telephone, "
               "DescriptionBox) SELECT 1, i, printf('Supplier %06d', i), CASE WHEN i < ? THEN 'Florist' ELSE "
               "'Caterer' END, 'Britain', 'All', 'Email Website Text Banner', 'Y', 'banner.bmp', 'shop@x.test', "
               "'www.x.test', 'www.x.test', '1 Road', 'Town', 'Y', 'Y', '555', printf('Flowers for every table and "
               "the bouquets, order %d.<BR>Delivered on the day, anywhere in the county.', i) FROM n WHERE i < ?",
               {florists + caterers, florists, florists + caterers});
    transaction.Commit();
}
