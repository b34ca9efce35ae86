#pragma once
// A popup that downloads every feature advert (in the older eight-field
// layout, which never deletes) while it shows what is happening and a few
// suggestions, with a bar of progress squares; then "Continue" comes into
// view. One record is stored per paint. Nothing in the planner opens it:
// the start-up update downloads the feature adverts itself.

#include "framework/frmBase.h"

class frmRegionalUpdates : public frmBase {
public:
    explicit frmRegionalUpdates(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnPaintContent(CDC* dc) override;
    void OnAccept() override;

    int m_Phase = 0;          // 0 before the download, 1 reading, 2 storing
    int m_ProgressPercent = 0;
    int m_RecordCount = 0;
    int m_RecordsStored = 0;
    CString m_Reply;          // the records not yet stored
    bool m_Done = false;

private:
    void DoPaintWork();
    void ReadReply();
    void StoreOneRecord();
    void DrawProgress(CDC* dc);
    bool m_WorkPending = false;
};
