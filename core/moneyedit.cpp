#include "core/moneyedit.h"

#include "core/formatavalor.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QValidator>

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
        if (!inserido.contains(u'.'))
            return true;
        // A point comes in only with a whole, well grouped amount.
        static const QRegularExpression agrupado(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{3})*(,[0-9]*)?$"));
        return agrupado.match(novo).hasMatch();
    }

private:
    MoneyEdit *m_edit;
};

MoneyEdit::MoneyEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new MoneyEditValidator(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &t) { m_textoAceito = t; });
}

std::optional<Money> MoneyEdit::valor() const
{
    return Money::parse(FormataValorEdit(text()));
}

void MoneyEdit::keyPressEvent(QKeyEvent *event)
{
    const QString t = event->text();
    const bool atalho = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!atalho && t.size() == 1 && t.at(0).isPrint()) {
        const QChar c = t.at(0);
        const bool digito = c >= u'0' && c <= u'9';
        const bool virgula = c == u',' && !text().contains(u',');
        if (!digito && !virgula) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void MoneyEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    const bool deixouCampo = event->reason() != Qt::PopupFocusReason
        && event->reason() != Qt::ActiveWindowFocusReason;
    if (m_normalizaAoSair && deixouCampo)
        FormataValorEdit(this);
}

void FormataValorEdit(QLineEdit *edit)
{
    edit->setText(FormataValorEdit(edit->text()));
}
