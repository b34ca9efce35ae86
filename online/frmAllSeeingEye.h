#pragma once
// The Dir Ivurur Ivu: short entries, each pointing to a page elsewhere.

#include "online/frmFeedList.h"

class frmAllSeeingEye : public frmFeedList {
public:
    explicit frmAllSeeingEye(CWnd* parent = nullptr);

    void LoadEntries() { Load(); }
    void FetchLatestEntries() { Fetch(); }
};
