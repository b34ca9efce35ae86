#include "ceremony/frmComposeVows.h"

#include "data/DatabaseRoutines.h"

namespace {

const CComposerSetup COMPOSE_VOWS = {"Edit Vows", "COMPOSE VOWS", false};

} // namespace

frmComposeVows::frmComposeVows() : frmTextComposer(COMPOSE_VOWS) {}

bool frmComposeVows::StoreVows(const CString& whoseVow, const CString& text)
{
    const CString person = ::EscapeQuotes(whoseVow);
    CDbRecordsetPtr rows;
    OpenRecordset(rows, "SELECT ID FROM Vows WHERE WhoseVow='" + person + "'");
    if (rows && rows->IsOpen() && rows->IsEOF())
        return ExecuteSql(g_MainConnection, "INSERT INTO Vows (WhoseVow, VowIndex, Vow) VALUES ('" + person + "', 1, '"
                                                + ::EscapeQuotes(text) + "')");
    return ExecuteSql(g_MainConnection,
                      "UPDATE Vows SET Vow='" + ::EscapeQuotes(text) + "' WHERE WhoseVow='" + person + "'");
}
