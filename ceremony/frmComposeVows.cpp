/*
 * Sets up the text composer for vows, and stores the text under the person that m_WhoseVow names.
 */
#include "ceremony/frmComposeVows.h"

#include "plan/ceremony/CVows.h"

namespace {

const CComposerSetup COMPOSE_VOWS = {"Edit Vows", "COMPOSE VOWS", false};

} // namespace

frmComposeVows::frmComposeVows() : frmTextComposer(COMPOSE_VOWS) {}

bool frmComposeVows::Store(const CString& text)
{
    return CVows::Store(m_WhoseVow, text);
}
