#pragma once

#include "core/money.h"
#include "entries/duplicacao.h"

#include <QDialog>
#include <QPointer>

#include <optional>

class MoneyEdit;
class QDateEdit;
class QLabel;
class QToolButton;

// The duplicate dialog: the movement and effective dates the copies get
// and, when the caller hands them, the planned and realised values ("0,00"
// keeps each entry's own). It reads no other window: the caller hands it
// the values of the one selected row, if any, and reads its answer from
// Exec(). Leaving it without confirming leaves "CANCELEI" in the data
// module's TextoTemporario; showing it empties that text.
class TfrmIndicaDataMovimentoDataEfetivacaoDuplicar : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmIndicaDataMovimentoDataEfetivacaoDuplicar(QWidget *parent = nullptr);

    // The values of the one row selected by the caller; none: "0,00".
    void DefineValores(const std::optional<Money> &previsto, const std::optional<Money> &realizado);

    // Shows the dialog modally; what the user chose.
    Duplicacao::Escolha Exec();
    // The answer as the fields stand.
    Duplicacao::Escolha escolha() const;

    QLabel *lbl_MovimentoData;
    QDateEdit *dtp_MovimentoData;
    QLabel *lbl_EfetivacaoData;
    QDateEdit *dtp_EfetivacaoData;
    QLabel *lbl_ValorPrevisto;
    MoneyEdit *edt_ValorPrevistoParaDuplicar;
    QLabel *lbl_ValorRealizado;
    MoneyEdit *edt_ValorRealizadoParaDuplicar;
    QToolButton *sbt_ConfirmaDatas;
    QToolButton *sbt_DuplicarCancelar;

    void FormShow();
    void sbt_ConfirmaDatasClick();
    void sbt_DuplicarCancelarClick();

protected:
    // The title bar's close leaves as the exit button does.
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

public slots:
    // Esc is the value fields' own key; the dialog is left through its buttons.
    void reject() override {}

private:
    bool teclaData(QKeyEvent *tecla);
    bool teclaValor(MoneyEdit *campo, QKeyEvent *tecla);
    void aplicaTextos();

    std::optional<Money> m_previsto;
    std::optional<Money> m_realizado;
    bool m_confirmada = false;
};

// The duplicate dialog last made by a caller; null when none is alive.
extern QPointer<TfrmIndicaDataMovimentoDataEfetivacaoDuplicar> frmIndicaDataMovimentoDataEfetivacaoDuplicar;
