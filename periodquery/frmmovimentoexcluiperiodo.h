#pragma once

#include <QDialog>
#include <QPointer>

class QRadioButton;
class QToolButton;
class TfrmMovimentoConsultaPeriodo;

// "Exclui Registro(s)": deletes the entry under the listing's cursor or
// every entry of the current listing of the period query window that owns
// it, after a question; then runs the listing again and lowers the entry
// counter when the highest numbers went. Made by the period query's
// "Excluir" and shown modally; it frees itself when it closes.
class TfrmMovimentoExcluiPeriodo : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmMovimentoExcluiPeriodo(TfrmMovimentoConsultaPeriodo *janela);
    ~TfrmMovimentoExcluiPeriodo() override;

    QRadioButton *rb_RegistroAtual;
    QRadioButton *rb_RegistrosDoPeriodo;
    QToolButton *sbt_MovimentoExcluir;
    QToolButton *sbt_PeriodoImpressaoSair;

    void FormShow();
    void sbt_MovimentoExcluirClick();
    void sbt_PeriodoImpressaoSairClick();

protected:
    // The title bar's close leaves as the exit button does.
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

public slots:
    // Left through its buttons (Esc on a radio presses Sair).
    void reject() override {}

private:
    TfrmMovimentoConsultaPeriodo *m_janela;
};

// The dialog while it exists.
extern QPointer<TfrmMovimentoExcluiPeriodo> frmMovimentoExcluiPeriodo;
