#pragma once

#include "core/idioma.h"
#include "entries/relmovimentoconta.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class QDateEdit;
class QLabel;
class QRadioButton;
class QToolButton;
class TfrmMovimentoCadastra;

// The period dialog of the entry form's print and spreadsheet buttons:
// a period, the date it applies to, and then the printout or the sheet of
// the loaded account's entries of that period in the list's order.
class TfrmRelPeriodoMovimentoCadastro : public QDialog
{
    Q_OBJECT

public:
    // Opens the dialog modally over the entry form: modo "R" prints, "P"
    // writes the spreadsheet (ModoImpressaoLancamentos).
    static void Abre(TfrmMovimentoCadastra *cadastro, const QString &modo);

    explicit TfrmRelPeriodoMovimentoCadastro(TfrmMovimentoCadastra *cadastro, QWidget *parent = nullptr);
    ~TfrmRelPeriodoMovimentoCadastro() override;

    // --- components -----------------------------------------------------------
    QLabel *lbl_PeriodoDoMovimento;
    QLabel *lbl_DataInicial;
    QLabel *lbl_DataFinal;
    QLabel *lbl_a;
    QDateEdit *dtp_DataInicial;
    QDateEdit *dtp_DataFinal;
    QRadioButton *rb_DataMovimento;
    QRadioButton *rb_DataEfetivacao;
    QToolButton *sbt_MovimentoImprimir;
    QToolButton *sbt_ExportaExcel;
    QToolButton *sbt_PeriodoImpressaoSair;

    // --- handlers -----------------------------------------------------------------
    void FormShow();
    void dtp_DataInicialExit();
    void sbt_ExportaExcelClick();
    void sbt_PeriodoImpressaoSairClick();
    // Checks the period and selects the entries; in print mode previews the
    // printout. What came of it:
    enum class Resultado { Parou, Falhou, Vazio, Selecionou };
    Resultado GeraSql();

    // The last selection.
    const RelMovimentoConta::Selecao &selecao() const { return m_selecao; }
    RelMovimentoConta::Contexto contexto() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void montaComponentes();
    void aplicaTextos();
    QString txt(const TextoIdiomas &t) const;
    int contaCarregada() const;

    QPointer<TfrmMovimentoCadastra> m_cadastro;
    RelMovimentoConta::Selecao m_selecao;
    bool m_mostrado = false;
};

// "R": the print button opened the period dialog; "P": the spreadsheet button.
extern QString ModoImpressaoLancamentos;
// The period dialog while it is open; null otherwise.
extern QPointer<TfrmRelPeriodoMovimentoCadastro> frmRelPeriodoMovimentoCadastro;
