/*
 * Sets up the text composer with the order of service titles, and passes the composed text to the
 * plan's order of service store.
 */
#include "ceremony/frmComposeOrderOfService.h"

#include "plan/ceremony/COrderOfService.h"

namespace {

const CComposerSetup COMPOSE_ORDER_OF_SERVICE = {"Compose Order Of Service", "COMPOSE ORDER OF SERVICE", true};

} // namespace

frmComposeOrderOfService::frmComposeOrderOfService() : frmTextComposer(COMPOSE_ORDER_OF_SERVICE) {}

bool frmComposeOrderOfService::Store(const CString& text)
{
    return COrderOfService::Store(text);
}
