#pragma once

#include "core/formatavalor.h"
#include "core/money.h"

#include <QLineEdit>

#include <optional>

// A money field: takes digits and one comma from the keyboard (a comma
// typed over a selection that holds the field's comma is the decimal comma;
// the keypad's decimal key types the comma, whatever the keyboard's layout
// gives it, and so does the point typed while the language is English);
// a paste or a drop is taken whole when the text stays an amount
// and refused whole otherwise (letters, a minus, a second comma, a stray
// point). No amount above 999.999.999.999,99, the largest the database's
// amount columns keep (Money::MaxStoredCents), and no third decimal: a
// digit past either is refused as a second comma is, and a longer amount
// pasted is refused whole. Leaving it normalises the text to two decimals
// (FormataValorEdit) unless the window turns that off to do it itself.
// Text set from code is shown as given, so an amount with thousands points
// ("1.234,50") can be edited. Away from the focus the whole amount shows:
// drawn smaller when the field's width cannot hold it in the window's font,
// which comes back when the field is typed in. A click into the field
// while it holds the zero amount (0,00, or nothing) selects it whole, so the
// first key replaces it, whether the click entered the field or it had the
// focus already; another amount keeps the caret clicked.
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
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class MoneyEditValidator;
    // True when a comma typed now leaves the text with one comma at most.
    bool cabeVirgula() const;
    // The text is the zero amount or empty.
    bool valorZero() const;
    // The room the text is drawn in, as the line edit lays it out.
    qreal larguraTexto() const;
    // The window's font while focused or when the text fits; else the
    // largest smaller size that shows the text whole.
    void ajustaFonte();

    QString m_textoAceito;
    bool m_normalizaAoSair = true;
    QFont m_fonte;               // the font the window gave the field
    bool m_fonteDefinida = false; // set on the field itself, not inherited
    bool m_fonteReduzida = false;
    bool m_ajustandoFonte = false;
    bool m_cliqueSelecionaTudo = false; // pressed on the zero amount, held
};

// FormataValorEdit in place, on an edit's text.
void FormataValorEdit(QLineEdit *edit);
