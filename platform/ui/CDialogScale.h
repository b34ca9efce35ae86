#pragma once
// A dialog of Qt's own (the file dialogs) drawn at the windows' scale. Where
// the program draws its windows smaller than the desktop's scale
// (CWindowScale), the dialog's text and size shrink with them, so it looks
// as large as they do; at any scale it lies wholly inside the screen's
// available area, centred on it, so every button of it can be reached.

class QWidget;

class CDialogScale {
public:
    // Called once the dialog is set up, before it shows.
    static void Fit(QWidget& dialog);
};
