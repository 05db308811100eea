#include "core/coredicao.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace {

void pinta(QWidget *controle, const QColor &cor)
{
    if (!controle)
        return;
    QPalette paleta = controle->palette();
    paleta.setColor(QPalette::Base, cor);
    controle->setPalette(paleta);
}

} // namespace

void MudaCorEdit(QWidget *controle)
{
    pinta(controle, CorEdicao);
}

void VoltaCorEdit(QWidget *controle)
{
    pinta(controle, CorJanela);
}

void PassaParaCampo(QWidget *campo)
{
    if (!campo)
        return;
    campo->setFocus(Qt::TabFocusReason);
    // The selection also when the window is not the active one yet (the
    // focus then comes in later without a reason).
    SelecionaTextoDoCampo(campo);
}

void SelecionaTextoDoCampo(QWidget *campo)
{
    // A date is typed from its first part, the day: the part that was
    // selected before the reset no longer counts.
    if (auto *data = qobject_cast<QDateTimeEdit *>(campo)) {
        if (data->sectionCount() > 0)
            data->setSelectedSection(data->sectionAt(0));
        return;
    }
    QLineEdit *texto = qobject_cast<QLineEdit *>(campo);
    if (auto *combo = qobject_cast<QComboBox *>(campo))
        texto = combo->lineEdit();
    if (texto)
        texto->selectAll();
}

DigitacaoCampo::DigitacaoCampo(QLineEdit *campo) : QObject(campo)
{
    connect(campo, &QLineEdit::textEdited, this, [this] { m_digitado = true; });
}

DigitacaoCampo::DigitacaoCampo(QDateTimeEdit *campo) : QObject(campo)
{
    connect(campo, &QDateTimeEdit::dateTimeChanged, this, [this] { m_digitado = true; });
}

namespace {

bool TomaFoco(const QWidget *w)
{
    return w->isVisible() && w->isEnabled();
}

} // namespace

QWidget *CampoSeguinte(const QList<QWidget *> &ordem, QWidget *campo, bool anterior)
{
    qsizetype i = ordem.indexOf(campo);
    if (i < 0)
        return nullptr;
    for (i += anterior ? -1 : 1; i >= 0 && i < ordem.size(); i += anterior ? -1 : 1)
        if (TomaFoco(ordem.at(i)))
            return ordem.at(i);
    return nullptr;
}

QWidget *CampoSeguinteNaCadeia(QWidget *campo)
{
    if (!campo)
        return nullptr;
    for (QWidget *w = campo->nextInFocusChain(); w && w != campo; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && TomaFoco(w) && !qobject_cast<QAbstractButton *>(w)
            && !w->focusProxy())
            return w;
    return nullptr;
}
