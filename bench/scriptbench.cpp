// Figures for a script editor window holding a 10,000-line script, next to a
// bare text edit with the same font, highlighter and text:
//   - a rewrap: the window grows or shrinks by 40 pixels (as a resize, Tile
//     or Cascade does), scrolled to the top and to the middle of the script;
//   - a Return typed in the middle of the script.
// Each figure is the median of the work done before the window is painted
// again: the resize or key, the events it posts, and the paint. The rest of
// the layout, which the editor finishes in the background, is left out of
// both sides alike. Ratios are window / bare edit. Run with
// QT_QPA_PLATFORM=offscreen.

#include "scripthighlighter.h"
#include "scriptwidget.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

const int scriptLines = 10000;
const int repeats = 25;

QString longScript()
{
    QString text;
    for (int i = 1; i <= scriptLines; ++i) {
        if (i % 25 == 0)
            text += QStringLiteral("// a remark long enough to wrap in a window of ordinary size, "
                                   "number %1, with a few more words after it\r\n")
                        .arg(i);
        else if (i % 3 == 0)
            text += QStringLiteral("goto label_%1\r\n").arg(i);
        else
            text += QStringLiteral("wait %1\r\n").arg(i % 60);
    }
    return text;
}

QTextEdit *editorOf(QWidget *window)
{
    const auto edits = window->findChildren<QTextEdit *>();
    for (QTextEdit *edit : edits) {
        if (edit->objectName().isEmpty())
            return edit;
    }
    return nullptr;
}

// Lets the editor finish its layout, so that every measurement starts alike.
void settle(QTextEdit *editor)
{
    (void)editor->document()->documentLayout()->documentSize();
    QApplication::processEvents();
}

void scrollTo(QTextEdit *editor, int line)
{
    QTextCursor cursor(editor->document()->findBlockByNumber(line));
    editor->setTextCursor(cursor);
    editor->ensureCursorVisible();
    settle(editor);
}

double medianMs(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The median time of `step` followed by the paint of `window`; `undo`
// runs untimed after each step.
double measure(QWidget *window, QTextEdit *editor, const std::function<void(int)> &step,
               const std::function<void(int)> &undo)
{
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        settle(editor);
        QElapsedTimer timer;
        timer.start();
        step(i);
        QApplication::processEvents();
        window->repaint();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        undo(i);
    }
    return medianMs(times);
}

struct Figures
{
    double rewrapTop = 0;
    double rewrapMiddle = 0;
    double enter = 0;
};

Figures run(QWidget *window, QTextEdit *editor)
{
    const QSize size = window->size();
    const auto rewrap = [window, size](int i) {
        window->resize(size.width() + (i % 2 ? 0 : 40), size.height());
    };
    Figures f;
    scrollTo(editor, 0);
    f.rewrapTop = measure(window, editor, rewrap, [](int) {});
    window->resize(size);
    scrollTo(editor, scriptLines / 2);
    f.rewrapMiddle = measure(window, editor, rewrap, [](int) {});
    window->resize(size);
    scrollTo(editor, scriptLines / 2);
    f.enter = measure(
        window, editor,
        [editor](int) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(editor, &press);
        },
        [editor](int) { editor->textCursor().deletePreviousChar(); });
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString script = longScript();

    ScriptWidget window(nullptr, QStringLiteral("bench"), QStringLiteral("1"),
                        QStringLiteral("5"), script);
    window.resize(700, 500);
    window.show();
    QTextEdit *windowEditor = editorOf(&window);
    settle(windowEditor);

    // The bare edit gets the editor's font, the same highlighter and text,
    // and the size of the window's editor.
    QTextEdit bare;
    bare.setAcceptRichText(false);
    bare.setFrameShape(QFrame::NoFrame);
    bare.setFont(windowEditor->font());
    auto highlighter = std::make_unique<ScriptHighlighter>(&bare);
    bare.setPlainText(QString(script).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    bare.resize(windowEditor->size());
    bare.show();
    settle(&bare);

    const Figures b = run(&bare, &bare);
    const Figures w = run(&window, windowEditor);
    std::printf("%d-line script, median of %d, ms per step\n", scriptLines, repeats);
    const auto line = [](const char *step, double bareMs, double windowMs) {
        std::printf("%-15s %12.3f %12.3f %8.2f\n", step, bareMs, windowMs, windowMs / bareMs);
    };
    std::printf("%-15s %12s %12s %8s\n", "step", "bare edit", "window", "ratio");
    line("rewrap, top", b.rewrapTop, w.rewrapTop);
    line("rewrap, middle", b.rewrapMiddle, w.rewrapMiddle);
    line("Return, middle", b.enter, w.enter);
    highlighter.reset();
    return 0;
}
