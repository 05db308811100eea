#include "core/moneyedit.h"

#include "core/formatavalor.h"
#include "core/globals.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <cmath>

// Judges every change of the text against the text before it, so a paste or
// a drop is taken or refused as a whole.
class MoneyEditValidator : public QValidator
{
public:
    explicit MoneyEditValidator(MoneyEdit *edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString &input, int &) const override
    {
        return aceita(m_edit->m_textoAceito, input) ? Acceptable : Invalid;
    }

    static bool aceita(const QString &anterior, const QString &novo)
    {
        static const QRegularExpression caracteres(QStringLiteral("^[0-9.]*(,[0-9]*)?$"));
        if (!caracteres.match(novo).hasMatch())
            return false;
        // What the change put in: the new text less what it shares with the
        // old one at both ends.
        const qsizetype menor = qMin(anterior.size(), novo.size());
        qsizetype inicio = 0;
        while (inicio < menor && anterior.at(inicio) == novo.at(inicio))
            ++inicio;
        qsizetype fim = 0;
        while (fim < menor - inicio
               && anterior.at(anterior.size() - 1 - fim) == novo.at(novo.size() - 1 - fim))
            ++fim;
        const QStringView inserido = QStringView(novo).mid(inicio, novo.size() - inicio - fim);
        // A point comes in only with a whole, well grouped amount.
        static const QRegularExpression agrupado(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{3})*(,[0-9]*)?$"));
        if (inserido.contains(u'.') && !agrupado.match(novo).hasMatch())
            return false;
        // No amount above what the database's amount columns keep, and no
        // cent past the second: a digit past either is refused, and so is
        // a longer amount pasted, whole.
        return !acimaDoMaior(novo) && decimais(novo) <= 2;
    }

private:
    static qsizetype decimais(const QString &texto)
    {
        const qsizetype virgula = texto.indexOf(u',');
        return virgula < 0 ? 0 : texto.size() - virgula - 1;
    }

    // The whole units of a money edit's text as digits, without thousands
    // points or leading zeros. With two decimals at most, the units alone
    // say whether the amount is above the largest.
    static QString unidades(const QString &texto)
    {
        QString u = texto.left(texto.indexOf(u',') < 0 ? texto.size() : texto.indexOf(u','));
        u.remove(u'.');
        qsizetype zeros = 0;
        while (zeros < u.size() && u.at(zeros) == u'0')
            ++zeros;
        return u.mid(zeros);
    }

    static bool acimaDoMaior(const QString &texto)
    {
        static const QString maiores = QString::number(Money::MaxStoredCents / 100);
        const QString u = unidades(texto);
        return u.size() != maiores.size() ? u.size() > maiores.size() : u > maiores;
    }

    MoneyEdit *m_edit;
};

MoneyEdit::MoneyEdit(QWidget *parent)
    : QLineEdit(parent), m_fonte(font())
{
    setValidator(new MoneyEditValidator(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_textoAceito = t;
        ajustaFonte();
    });
}

std::optional<Money> MoneyEdit::valor() const
{
    return Money::parse(FormataValorEdit(text()));
}

bool MoneyEdit::cabeVirgula() const
{
    // What stays of the text once the comma takes the selection's place.
    QString resto = text();
    if (hasSelectedText())
        resto.remove(selectionStart(), selectionLength());
    return !resto.contains(u',');
}

void MoneyEdit::keyPressEvent(QKeyEvent *event)
{
    const bool atalho = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // The keypad's decimal key gives a point or a comma by the keyboard's
    // layout; amounts here always take the comma.
    const bool decimalTeclado = (event->modifiers() & Qt::KeypadModifier)
                                && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
    // English users type the point as their decimal mark.
    const bool pontoIngles = IdiomaAtual == QLatin1String("I") && event->text() == QLatin1String(".");
    if (!atalho && (decimalTeclado || pontoIngles)) {
        if (cabeVirgula()) {
            QKeyEvent virgula(event->type(), Qt::Key_Comma, event->modifiers() & ~Qt::KeypadModifier,
                              QStringLiteral(","), event->isAutoRepeat(), event->count());
            QLineEdit::keyPressEvent(&virgula);
        }
        event->accept();
        return;
    }
    const QString t = event->text();
    if (!atalho && t.size() == 1 && t.at(0).isPrint()) {
        const QChar c = t.at(0);
        const bool digito = c >= u'0' && c <= u'9';
        const bool virgula = c == u',' && cabeVirgula();
        if (!digito && !virgula) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void MoneyEdit::focusInEvent(QFocusEvent *event)
{
    ajustaFonte(); // typed in the window's font
    QLineEdit::focusInEvent(event);
}

bool MoneyEdit::valorZero() const
{
    const std::optional<Money> v = valor();
    return text().trimmed().isEmpty() || (v && v->isZero());
}

void MoneyEdit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    // A click into the zero amount takes it whole wherever it fell, whether
    // it entered the field or the field had the focus; the text is judged
    // after a window's own step for the click (run before this) wrote it.
    m_cliqueSelecionaTudo = event->button() == Qt::LeftButton && valorZero();
    if (m_cliqueSelecionaTudo)
        selectAll();
}

void MoneyEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click into the zero amount takes it whole too, instead of
    // the word under the pointer ("0" or "00"), so the first key typed
    // replaces it all; another amount keeps the word selection.
    if (event->button() == Qt::LeftButton && valorZero()) {
        m_cliqueSelecionaTudo = true;
        selectAll();
        event->accept();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

void MoneyEdit::mouseMoveEvent(QMouseEvent *event)
{
    // The press that entered the zero amount keeps it whole while held.
    if (m_cliqueSelecionaTudo && (event->buttons() & Qt::LeftButton)) {
        event->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void MoneyEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    m_cliqueSelecionaTudo = false;
}

void MoneyEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    const bool deixouCampo = event->reason() != Qt::PopupFocusReason
        && event->reason() != Qt::ActiveWindowFocusReason;
    if (m_normalizaAoSair && deixouCampo)
        FormataValorEdit(this);
    ajustaFonte();
}

void MoneyEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && !m_ajustandoFonte) {
        // A font the window gave the field, or one its parent passed on.
        m_fonte = font();
        m_fonteDefinida = testAttribute(Qt::WA_SetFont);
        m_fonteReduzida = false;
        ajustaFonte();
    }
}

void MoneyEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    ajustaFonte();
}

qreal MoneyEdit::larguraTexto() const
{
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    const QRect r =
        style()->subElementRect(QStyle::SE_LineEditContents, &opcao, this).marginsRemoved(textMargins());
    // The line edit keeps two pixels free a side, and one for the cursor
    // past the text.
    return r.width() - 2 * 2 - 1;
}

void MoneyEdit::ajustaFonte()
{
    QFont fonte = m_fonte;
    bool reduz = false;
    if (!hasFocus() && !text().isEmpty()) {
        const qreal cabe = larguraTexto();
        const bool pixels = fonte.pixelSize() > 0;
        qreal tamanho = pixels ? fonte.pixelSize() : fonte.pointSizeF();
        const qreal menor = pixels ? 6 : 4.5;
        const qreal passo = pixels ? 1 : 0.5;
        while (std::ceil(QFontMetricsF(fonte, this).horizontalAdvance(text())) > cabe && tamanho - passo >= menor) {
            tamanho -= passo;
            if (pixels)
                fonte.setPixelSize(int(tamanho));
            else
                fonte.setPointSizeF(tamanho);
            reduz = true;
        }
    }
    if (!reduz && !m_fonteReduzida)
        return;
    if (reduz && m_fonteReduzida && fonte == font())
        return;
    m_ajustandoFonte = true;
    if (reduz)
        setFont(fonte);
    else
        setFont(m_fonteDefinida ? m_fonte : QFont());
    m_ajustandoFonte = false;
    m_fonteReduzida = reduz;
}

void FormataValorEdit(QLineEdit *edit)
{
    edit->setText(FormataValorEdit(edit->text()));
}
