#pragma once
// The composer of a formatted text (the order of service, a person's vows):
// a large text box with the formatting bar, "Cancel" and "Apply Changes".
// Apply stores the text itself and hands it back in m_Text; a write that
// fails says so once and leaves the composer open with the text.

#include "framework/frmBase.h"

struct CComposerSetup {
    const char* m_WindowTitle;
    const char* m_Heading;
    bool m_LineMarkersOff; // the line-marker mode is switched off at every paint
};

class frmTextComposer : public frmBase {
public:
    explicit frmTextComposer(const CComposerSetup& setup);

    BOOL OnInitDialog() override;
    void OnAccept() override;
    void OnPaintContent(CDC* dc) override;

    CString m_Text; // in: the text to edit; after Apply: the text as typed

protected:
    // Stores the text; false when the write failed.
    virtual bool Store(const CString& text) = 0;

private:
    CTextBox* EditBox();
    const CComposerSetup& m_Setup;
};
