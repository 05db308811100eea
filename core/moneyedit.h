#pragma once

#include "core/formatavalor.h"
#include "core/money.h"

#include <QLineEdit>

#include <optional>

// A money field: takes digits and one comma from the keyboard; a paste or a
// drop is taken whole when the text stays an amount and refused whole
// otherwise (letters, a minus, a second comma, a stray point). Leaving it
// normalises the text to two decimals (FormataValorEdit) unless the window
// turns that off to do it itself. Text set from code is shown as given, so
// an amount with thousands points ("1.234,50") can be edited.
class MoneyEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit MoneyEdit(QWidget *parent = nullptr);

    // Normalise when the field is left (on by default).
    void setNormalizaAoSair(bool normaliza) { m_normalizaAoSair = normaliza; }
    bool normalizaAoSair() const { return m_normalizaAoSair; }

    // The amount of the normalised text; no value when it is not one.
    std::optional<Money> valor() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    friend class MoneyEditValidator;
    QString m_textoAceito;
    bool m_normalizaAoSair = true;
};

// FormataValorEdit in place, on an edit's text.
void FormataValorEdit(QLineEdit *edit);
