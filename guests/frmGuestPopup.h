#pragma once
// What the guest side's popups share: reading and setting their elements by
// key, Enter as Accept, the caption close tip, a help box that opens after
// the paint, and the seating-follows-reception rule for the popups that
// carry the four event boxes.

#include "framework/frmBase.h"
#include "plan/CAddress.h"

#include <functional>

class frmGuestPopup : public frmBase {
public:
    explicit frmGuestPopup(CWnd* parent = nullptr);

    bool OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnElementClick(UINT flags, CPoint point) override;

    CString Text(const CString& key);
    void SetText(const CString& key, const CString& text);
    bool Ticked(const CString& key);
    void Tick(const CString& key, bool ticked);
    CDropDownBox* DropDown(const CString& key);
    // "Yes" or "No" for each ticked box.
    CString YesNo(const CString& key) { return Ticked(key) ? "Yes" : "No"; }
    // The address boxes, keyed by their field: "Address1", "Address2",
    // "Address3", "County", "Postcode" and "Phone".
    CAddress TypedAddress();
    void ShowAddress(const CAddress& address);

protected:
    // The caption close button's tip and the first focus: every opening.
    void FinishInit();
    // Shows a help box over the popup once the paint in progress is done,
    // then runs afterShown (when given).
    void ShowHelpAfterPaint(const CString& text, int width, int height,
                            std::function<void()> afterShown = nullptr);
    // Set by popups with Service, Reception, EveningReception and
    // SeatingRequired boxes.
    bool m_HasEventBoxes = false;
};
