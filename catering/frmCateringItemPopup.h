#pragma once
// The add and edit popups of a catering item, one design: the item's name,
// how it is charged and the price and count fields of that charge, and for
// a per-head item its guests and its main meal option. The accept checks
// the input and writes the row.

#include "catering/CGuestChooser.h"
#include "plan/catering/CCateringItemSave.h"
#include "plan/catering/CMainMealOptions.h"
#include "framework/frmBase.h"
#include "plan/guests/CGuestRecord.h"

#include <array>

class frmCateringItemPopup : public frmBase {
public:
    BOOL OnInitDialog() override;
    void OnAccept() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnPaintContent(CDC* dc) override;
    void OnElementClick(UINT flags, CPoint point) override;
    void OnElementButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

    // Shows the labels and boxes of the charge type now chosen, once.
    void ShowChargeTypeFields();
    void HideChargeTypeFields();
    void LoadGuests();
    void MarkGuestsInMealOptions();
    CString EncodeChosenGuests() const;

    CTextBox* FindBox(const CString& key);
    CDropDownBox* FindDropDown(const CString& key);
    CString Text(const CString& key);
    void SetText(const CString& key, const CString& text);

    bool m_GuestMode = true; // chosen guests; the specified number is never reached
    CArray<CGuestRecord> m_NotIncludedGuests;
    CArray<CGuestRecord> m_IncludedGuests;
    std::array<CString, CMainMealOptions::kCount + 1> m_MealOptionGuests;
    std::array<bool, CMainMealOptions::kCount + 1> m_TakenMealOptions{};
    CString m_LastChargeType;
    CGuestChooser m_Chooser{m_NotIncludedGuests, m_IncludedGuests};
    // The letter cell whose hover text the element tip holds.
    CString m_TipKey;
    int m_TipIndex = -1;

    bool ChooserShown() { return Text("Type") == "Per Head"; }
    // Shows the hover text of the letter cell under the point, hides one
    // the point has left; true when the tip changed.
    bool UpdateLetterTips(CPoint point);

protected:
    frmCateringItemPopup(CWnd* parent, bool isEdit);

    // What the add and the edit popup do differently.
    virtual void LoadItem() {}
    // Writes the row; false when the statement failed.
    virtual bool WriteItem(const CCateringItemFields& fields) = 0;
    virtual void RunTutorialStep() {}

    bool m_IsEdit;
    int m_ItemMealOption = 9999; // the edited item's own option

private:
    void CreateElements();
    void ReadTakenMealOptions();
    // The checks of a per-head item; false after telling the first that failed.
    bool CheckPerHead(int mealOption);
    bool Refuse(const CString& message);
    bool ParseCount(const CString& text, int& count);
    bool ReadPrice(const CString& text, double& price);
    void SetLabelsShown(std::initializer_list<int> labels, bool shown);
    void PaintChooser(CDC* dc);
    void PaintRows(CDC* dc, int list);
};

class frmAddCateringItem : public frmCateringItemPopup {
public:
    explicit frmAddCateringItem(CWnd* parent = nullptr) : frmCateringItemPopup(parent, false) {}
    bool m_TutorialMode = false;

protected:
    bool WriteItem(const CCateringItemFields& fields) override;
    void RunTutorialStep() override;
};

class frmEditCateringItem : public frmCateringItemPopup {
public:
    explicit frmEditCateringItem(CWnd* parent = nullptr) : frmCateringItemPopup(parent, true) {}
    int m_ItemID = 0;

protected:
    void LoadItem() override;
    bool WriteItem(const CCateringItemFields& fields) override;
};
