#include "scriptwidget.h"

#include "linenumbercolumn.h"
#include "scripthighlighter.h"
#include "scripttext.h"
#include "scripttextedit.h"

#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>

#include "scriptwidget_icon.xpm"

namespace {

// A new window shows at least this much script, where the workspace has
// room for it.
const int minimumColumns = 40;
const int minimumRows = 10;

QFont scriptFont()
{
    QFont font(QStringLiteral("Courier New"), 9);
    // Where the family is missing the platform should still pick a
    // fixed-pitch face, or columns of script would not line up.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// The caption shows the name as stored: the toolkit reads "[*]" as the place
// of its modified marker and "[*][*]" as the text "[*]". The marker itself is
// not used, because a workspace window with the modified flag set turns every
// "[*]" of its caption into "*", the escaped ones included.
QString captionFor(const QString &name, bool unapplied)
{
    QString caption = QString(name).replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    if (unapplied)
        caption += QLatin1Char('*');
    return caption;
}

} // namespace

ScriptWidget::ScriptWidget(QWidget *parent, const QString &name, const QString &id,
                           const QString &type, const QString &text, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(name);
    const QFont font = scriptFont();

    setFocusPolicy(Qt::StrongFocus);
    setWindowIcon(QIcon(QPixmap(scriptwidget_icon_xpm)));

    auto *outer = new QGridLayout(this);
    outer->setContentsMargins(5, 5, 5, 5);
    outer->setSpacing(5);

    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    auto *inner = new QGridLayout(frame);
    inner->setContentsMargins(1, 1, 1, 1);
    inner->setSpacing(0);

    editor = new ScriptTextEdit(frame);
    editor->setAcceptRichText(false);
    editor->setAutoFormatting(QTextEdit::AutoNone);
    editor->setFrameShape(QFrame::NoFrame);
    editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    editor->setFont(font);
    setFocusProxy(editor);

    lineNumbers = new LineNumberColumn(editor, frame);

    highlighter = std::make_unique<ScriptHighlighter>(editor);

    auto *spacer = new QSpacerItem(30, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

    applyButton = new QPushButton(tr("Apply"), this);
    applyButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    inner->addWidget(lineNumbers, 0, 0);
    inner->addWidget(editor, 0, 1);
    outer->addWidget(frame, 0, 0, 1, 2);
    outer->addItem(spacer, 1, 0);
    outer->addWidget(applyButton, 1, 1);

    connect(editor->document(), &QTextDocument::contentsChanged, this, &ScriptWidget::markUnapplied);
    connect(applyButton, &QPushButton::clicked, this, &ScriptWidget::emitSave);

    // Filled before it is sized: a long script widens the line-number
    // column, and that width comes out of the room for the script.
    setInputFields(name, id, type, text);

    if (parent) {
        const QSize half(parent->width() / 2 - 8, parent->height() / 2 - 32);
        resize(half.expandedTo(minimumScriptSize()).boundedTo(parent->size()));
    }
}

ScriptWidget::~ScriptWidget()
{
    // Detaching the highlighter touches the editor's document, so it goes
    // while the editor still exists.
    highlighter.reset();
}

QSize ScriptWidget::minimumScriptSize() const
{
    const QFontMetrics metrics(editor->font());
    const int textMargins = 2 * int(editor->document()->documentMargin());
    const int frame = 2 * (1 + 1);
    const int margins = 2 * 5;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, editor);
    // Measured as one run: a character's advance can be fractional, and
    // forty rounded advances fall short of forty characters.
    const int text = metrics.horizontalAdvance(QString(minimumColumns, QLatin1Char('0')));
    const int width = text + textMargins + scrollBar + lineNumbers->width() + frame + margins;
    const int height = minimumRows * metrics.lineSpacing() + textMargins + frame + margins + 5
                       + applyButton->sizeHint().height();
    return {width, height};
}

void ScriptWidget::setInputFields(const QString &name, const QString &id, const QString &type,
                                  const QString &text)
{
    fill(name, id, type, text, true);
}

void ScriptWidget::setNotice(const QString &name, const QString &id, const QString &type,
                             const QString &notice)
{
    fill(name, id, type, notice, false);
}

void ScriptWidget::fill(const QString &name, const QString &id, const QString &type,
                        const QString &text, bool script)
{
    idField = id;
    nameField = name;
    typeField = type;
    storedScript = text;
    // Apply would write nothing for a notice; offering it, or marking typed
    // text as unapplied, would tell the user that text was kept when it is
    // not.
    editor->setReadOnly(!script);
    applyButton->setEnabled(script);
    editor->setPlainText(ScriptText::shown(text));
    appliedText = editor->document()->toRawText();
    editor->document()->setModified(false);
    setLineNumbers(0);
    unapplied = false;
    setWindowTitle(captionFor(name, false));
}

void ScriptWidget::setLineNumbers(int extra)
{
    lineNumbers->refresh(extra);
}

void ScriptWidget::markUnapplied()
{
    // The document's own flag is clear only where the undo history stands
    // at the text last filled in or applied; only then is a comparison saved.
    QTextDocument *document = editor->document();
    const bool changed = document->isModified()
                         && (document->characterCount() - 1 != appliedText.size()
                             || document->toRawText() != appliedText);
    setUnapplied(changed);
}

void ScriptWidget::setUnapplied(bool changed)
{
    if (changed == unapplied)
        return;
    unapplied = changed;
    setWindowTitle(captionFor(nameField, unapplied));
}

void ScriptWidget::emitSave()
{
    (void)apply();
}

bool ScriptWidget::apply()
{
    // The raw text keeps no-break spaces, which plain-text export would turn
    // into ordinary spaces and so change the stored bytes.
    const QString raw = editor->document()->toRawText();
    const QString script = ScriptText::sent(raw);
    const ScriptText::Stored stored = ScriptText::toStored(script);
    if (!stored.storable()) {
        QMessageBox::warning(this, tr("Apply"), stored.refusal);
        return false;
    }

    const int index = idField.toInt();
    const int length = int(storedScript.size());
    saving = true;
    saveRefused = false;
    emit saveScript(index, script, length, ScriptText::digest(storedScript));
    saving = false;
    if (saveRefused)
        return false;
    storedScript = QString::fromLatin1(stored.bytes);
    appliedText = raw;
    editor->document()->setModified(false);
    setUnapplied(false);
    return true;
}

void ScriptWidget::refuseSave()
{
    if (saving)
        saveRefused = true;
}

ScriptWidget::Answer ScriptWidget::ask(const QString &question)
{
    switch (QMessageBox::question(this, tr("Unapplied Changes"), question,
                                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                  QMessageBox::Save)) {
    case QMessageBox::Save:
        return Answer::Save;
    case QMessageBox::Discard:
        return Answer::Discard;
    default:
        return Answer::Cancel;
    }
}

ScriptWidget::Answer ScriptWidget::askAboutUnappliedText()
{
    return ask(tr("The script of \"%1\" has changes that have not been applied.\n"
                  "Do you want to apply them before the window closes?")
                   .arg(nameField));
}

bool ScriptWidget::carryOut(Answer answer)
{
    switch (answer) {
    case Answer::Save:
        return apply();
    case Answer::Discard:
        setInputFields(nameField, idField, typeField, storedScript);
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

bool ScriptWidget::mayRefillWith(const QString &id)
{
    if (!unapplied)
        return true;
    if (id == idField)
        return false;
    const Answer answer =
        ask(tr("The script of \"%1\" has changes that have not been applied.\n"
               "Do you want to apply them before the window shows the other definition of "
               "this name?")
                .arg(nameField));
    return answer != Answer::Cancel && carryOut(answer);
}

void ScriptWidget::closeEvent(QCloseEvent *event)
{
    if (unapplied) {
        const Answer answer = askAboutUnappliedText();
        // A closing window needs no text put back for Discard.
        if (answer == Answer::Cancel || (answer == Answer::Save && !apply())) {
            event->ignore();
            return;
        }
    }
    QWidget::closeEvent(event);
}
