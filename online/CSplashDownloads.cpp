#include "online/CSplashDownloads.h"

#include "data/DatabaseRoutines.h"

CDownloadDate ReadAccountsDate(const char* prefix)
{
    CDownloadDate date;
    try {
        const CString name(prefix);
        CDbRecordsetPtr rs = CreateRecordset();
        OpenAccountsRecordset(rs, "SELECT * FROM Settings");
        for (; !rs->IsEOF(); rs->MoveNext()) {
            SetCurrentRecordset(rs);
            date.m_Year = ReadFieldInt(name + "Year");
            date.m_Month = ReadFieldInt(name + "Month");
            date.m_Day = ReadFieldInt(name + "Day");
        }
        rs->Close();
    } catch (...) {
        date = CDownloadDate();
    }
    return date;
}
