/*
 * Reads the accounts settings afresh on each call and returns the geography date, or the directory
 * date for any other value of which.
 */
#include "online/CSplashDownloads.h"

#include "data/CAccountsSettings.h"

CDownloadDate ReadAccountsDate(CAccountsDate which)
{
    CAccountsSettings settings;
    CAccountsSettings::Read(settings); // all 0 when it could not be read
    if (which == CAccountsDate::Geography)
        return {settings.m_GeographyLastUpdatedYear, settings.m_GeographyLastUpdatedMonth,
                settings.m_GeographyLastUpdatedDay};
    return {settings.m_LastUpdatedYear, settings.m_LastUpdatedMonth, settings.m_LastUpdatedDay};
}
