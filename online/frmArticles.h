#pragma once
// The articles list: articles that open in the article viewer.

#include "online/frmFeedList.h"

class frmArticles : public frmFeedList {
public:
    explicit frmArticles(CWnd* parent = nullptr);

    void LoadArticles() { Load(); }
    void FetchLatestArticles() { Fetch(); }
};
