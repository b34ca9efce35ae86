#pragma once
// The yardstick of the repaint bars: one plain copy of a 780 x 560 frame
// between two memory DCs, measured in the same run as the repaint.

#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"

#include <benchmark/benchmark.h>

inline void BM_PlainFullFrameCopy(benchmark::State& state)
{
    CDC source, target;
    CBitmap sourceBitmap, targetBitmap;
    source.CreateCompatibleDC(nullptr);
    target.CreateCompatibleDC(nullptr);
    sourceBitmap.CreateCompatibleBitmap(&source, 780, 560);
    targetBitmap.CreateCompatibleBitmap(&target, 780, 560);
    CBitmap* oldSource = source.SelectObject(&sourceBitmap);
    CBitmap* oldTarget = target.SelectObject(&targetBitmap);
    for (auto _ : state) {
        target.BitBlt(0, 0, 780, 560, &source, 0, 0, SRCCOPY);
        benchmark::DoNotOptimize(target.GetPixel(390, 280));
    }
    source.SelectObject(oldSource);
    target.SelectObject(oldTarget);
}
