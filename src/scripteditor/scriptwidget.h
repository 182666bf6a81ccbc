#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class LineNumberColumn;
class QCloseEvent;
class QPushButton;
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

    // Asks what becomes of text that was not applied: Save applies it,
    // Discard puts back the text last filled in or applied. False when the
    // user cancels or the save fails; true at once without unapplied text.
    [[nodiscard]] bool settleUnappliedText();

    // Whether the editor's text differs from the text last filled in or
    // applied; the caption then ends with "*".
    [[nodiscard]] bool hasUnappliedText() const { return unapplied; }

    // The size a new window needs for about 40 characters by 10 rows.
    [[nodiscard]] QSize minimumScriptSize() const;

public slots:
    void setInputFields(const QString &name, const QString &id, const QString &type,
                        const QString &text);
    // Called by the receiver of saveScript, during the emission, when the
    // script could not be written.
    void refuseSave();

signals:
    void saveScript(int index, const QString &script, int length);

protected slots:
    void setLineNumbers(int extra = 0);
    void emitSave();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    [[nodiscard]] bool apply();
    [[nodiscard]] int askAboutUnappliedText();
    void markUnapplied();
    void setUnapplied(bool changed);

    QString idField;
    QString nameField;
    QString storedScript;
    QString typeField;
    QTextEdit *editor = nullptr;
    std::unique_ptr<ScriptHighlighter> highlighter;
    QPushButton *applyButton = nullptr;
    LineNumberColumn *lineNumbers = nullptr;
    // The editor's text as last filled in or applied, to tell unapplied
    // typing from none.
    QString appliedText;
    bool unapplied = false;
    bool saving = false;
    bool saveRefused = false;
};
