#pragma once
// The one row of the accounts database's Settings table: when the supplier
// directory and its geography were last downloaded, and the place of the
// last supplier search. Its changes are the download's and the search's own.

class CAccountsSettings {
public:
    int m_GeographyLastUpdatedYear = 0;
    int m_GeographyLastUpdatedMonth = 0;
    int m_GeographyLastUpdatedDay = 0;
    int m_LastUpdatedYear = 0;
    int m_LastUpdatedMonth = 0;
    int m_LastUpdatedDay = 0;
    int m_DefaultCountrySelection = 0;
    int m_DefaultInnerCountrySelection = 0;
    int m_DefaultCountyStateSelection = 0;

    // The last row's values; all 0 when there is no row or the read failed
    // (then false).
    static bool Read(CAccountsSettings& settings);
};
