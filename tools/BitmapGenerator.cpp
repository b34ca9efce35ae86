// Build step: draws every bitmap recipe into <output>/<id>.png and lists the
// pictures in <output>/bitmaps.qrc (prefix /bitmaps) for the resource compiler.
// Usage: BitmapGenerator <output folder>

#include "resources/bitmaps/BitmapRecipe.h"
#include "tools/CBitmapTool.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <set>

namespace {

// Reports every bad recipe instead of stopping at the first, so one run lists all duplicate ids
// and all recipes lacking a positive size or a drawing; the result is false if any was found.
bool CheckRecipes(const std::vector<BitmapRecipe>& recipes)
{
    bool good = true;
    std::set<UINT> seen;
    for (const BitmapRecipe& r : recipes) {
        // The set's insert returns false as its second member when the id is already there, so the
        // second and later recipes with one id are reported.
        if (!seen.insert(r.id).second) {
            std::fprintf(stderr, "BitmapGenerator: bitmap %u has more than one recipe\n", r.id);
            good = false;
        }
        if (r.width <= 0 || r.height <= 0 || !r.draw) {
            std::fprintf(stderr, "BitmapGenerator: recipe %u needs a size and a drawing\n", r.id);
            good = false;
        }
    }
    return good;
}

} // namespace

int main(int argc, char** argv)
{
    const CBitmapTool tool(argc, argv, "BitmapGenerator <output folder>");
    // Exit code 2 marks a missing argument, apart from code 1 for the failures below.
    if (!tool.HasArgument())
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // mkpath also succeeds when the folder already exists and creates any missing parent folders.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "BitmapGenerator: cannot make %s\n", argv[1]);
        return 1;
    }
    const std::vector<BitmapRecipe> recipes = AllBitmapRecipes();
    // All recipes are checked before any is drawn, so a bad list writes no pictures.
    if (!CheckRecipes(recipes))
        return 1;

    QString qrc = "<RCC>\n  <qresource prefix=\"/bitmaps\">\n";
    for (const BitmapRecipe& recipe : recipes) {
        CBitmap bitmap;
        RenderBitmapRecipe(recipe, bitmap);
        // The file is named by the numeric id, so id 130 gives "130.png", and the same name goes
        // into the list relative to the qrc's folder.
        const QString name = QString("%1.png").arg(recipe.id);
        if (!bitmap.GetImage().save(folder + "/" + name, "PNG")) {
            std::fprintf(stderr, "BitmapGenerator: cannot write %s\n", qPrintable(name));
            return 1;
        }
        qrc += QString("    <file>%1</file>\n").arg(name);
    }
    qrc += "  </qresource>\n</RCC>\n";

    QFile file(folder + "/bitmaps.qrc");
    // The list is written only after every picture has been saved, and Truncate keeps an older,
    // longer list from leaving a tail.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(qrc.toUtf8()) < 0) {
        std::fprintf(stderr, "BitmapGenerator: cannot write bitmaps.qrc\n");
        return 1;
    }
    std::printf("BitmapGenerator: %zu bitmaps\n", recipes.size());
    return 0;
}
