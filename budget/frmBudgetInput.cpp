// The budget screen's pointer and key handling and its row commands.

#include "budget/frmBudget.h"

void frmBudget::OnPaintContent(CDC*)
{
}

BOOL frmBudget::OnMouseWheel(UINT, short, CPoint)
{
    return TRUE;
}

void frmBudget::OnMouseMove(UINT flags, CPoint point)
{
    frmBase::OnMouseMove(flags, point);
}

bool frmBudget::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    return frmBase::OnKeyDown(key, repeat, flags);
}

void frmBudget::OnTimer(UINT_PTR id)
{
    frmBase::OnTimer(id);
}

void frmBudget::OnDestroy()
{
    m_Categories.clear();
    m_CategoryCount = 0;
    frmBase::OnDestroy();
}

void frmBudget::OnRButtonDown(UINT, CPoint)
{
}

void frmBudget::HitTestRows(CPoint)
{
}

void frmBudget::OnElementButtonUp(UINT flags, CPoint point)
{
    LayoutRows();
    frmBase::OnElementButtonUp(flags, point);
}

void frmBudget::OnElementClick(UINT flags, CPoint point)
{
    frmBase::OnElementClick(flags, point);
}

void frmBudget::OnElementDoubleClick(UINT flags, CPoint point)
{
    frmBase::OnElementDoubleClick(flags, point);
}

void frmBudget::OnCategoryAdded()
{
}

void frmBudget::OnCostAdded(int)
{
}

void frmBudget::OnCategoryEdited()
{
}

void frmBudget::OnCostEdited()
{
}

void frmBudget::EditSelected()
{
}

void frmBudget::DeleteSelected()
{
}
