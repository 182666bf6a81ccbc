#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class QEvent;
class QPushButton;
class QResizeEvent;
class QScrollArea;
class QTextEdit;
class ScriptHighlighter;

// One editor window for the script of one object definition. The text it is
// filled with is the stored script, one character per byte with CR LF line
// ends; Apply sends the edited text (line feeds alone) together with the
// byte length the script had in the scene file before this save.
class ScriptWidget : public QWidget
{
    Q_OBJECT

public:
    // `parent` is the workspace: the window takes half its size.
    ScriptWidget(QWidget *parent, const QString &name, const QString &id, const QString &type,
                 const QString &text, Qt::WindowFlags flags = {});
    ~ScriptWidget() override;

public slots:
    void setInputFields(const QString &name, const QString &id, const QString &type,
                        const QString &text);

signals:
    void saveScript(int index, const QString &script, int length);

protected slots:
    void setLineNumbers(int extra = 0);
    void emitSave();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] int displayedRows() const;
    void fitNumberColumn();
    void followEditorScroll();

    QString idField;
    QString nameField;
    QString storedScript;
    QString typeField;
    QTextEdit *editor = nullptr;
    std::unique_ptr<ScriptHighlighter> highlighter;
    QPushButton *applyButton = nullptr;
    QTextEdit *lineNumbers = nullptr;
    QScrollArea *scrollView = nullptr;
    int numberedRows = -1;
};
