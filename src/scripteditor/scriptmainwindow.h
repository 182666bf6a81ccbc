#pragma once

#include <QMainWindow>

#include <memory>

class QDockWidget;
class QTextEdit;
class ScriptHighlighter;
class ScriptWorkspace;

// The script area: the editor windows in the middle, a "Windows" menu, and a
// read-only coloured preview of the current definition's script at the right.
class ScriptMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ScriptMainWindow(QWidget *parent = nullptr, const QString &name = QString(),
                              Qt::WindowFlags flags = {});
    ~ScriptMainWindow() override;

    ScriptWorkspace *workspace = nullptr;
    QTextEdit *scriptPreview = nullptr;
    QDockWidget *previewDock = nullptr;

private:
    std::unique_ptr<ScriptHighlighter> highlighter;
};
