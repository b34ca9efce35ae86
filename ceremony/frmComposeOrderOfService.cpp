#include "ceremony/frmComposeOrderOfService.h"

#include "data/DatabaseRoutines.h"

namespace {

const CComposerSetup COMPOSE_ORDER_OF_SERVICE = {"Compose Order Of Service", "COMPOSE ORDER OF SERVICE", true};

} // namespace

frmComposeOrderOfService::frmComposeOrderOfService() : frmTextComposer(COMPOSE_ORDER_OF_SERVICE) {}

bool frmComposeOrderOfService::ReadStored(CString& text)
{
    CDbRecordsetPtr rows;
    OpenRecordset(rows, "SELECT * FROM OrderOfService WHERE WeddingPlanID=0");
    SetCurrentRecordset(rows);
    bool found = false;
    for (; rows && !rows->IsEOF(); rows->MoveNext()) {
        text = ReadFieldString("OrderOfServiceText");
        found = true;
    }
    return found;
}

bool frmComposeOrderOfService::StoreText(const CString& text)
{
    CString stored;
    if (ReadStored(stored))
        return ExecuteSql(g_MainConnection,
                          "UPDATE OrderOfService SET OrderOfServiceText='" + ::EscapeQuotes(text) + "' WHERE WeddingPlanID=0");
    return ExecuteSql(g_MainConnection, "INSERT INTO OrderOfService (WeddingPlanID,OrderOfServiceText) VALUES (0, '"
                                            + ::EscapeQuotes(text) + "')");
}
