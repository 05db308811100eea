#pragma once

#include "platform/clientdataset.h"
#include "platform/datasetmodel.h"
#include "summaries/saldocontas.h"

#include <QDialog>
#include <QFont>

class ClientDataSet;
class GraficoPaginado;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;

// The grid's view of the balances: the SALDO column bold and coloured by
// sign, debits red, credits in the highlight colour, amounts right-aligned,
// and the title of the sorted column bold.
class ModeloSaldoContas : public DataSetModel
{
    Q_OBJECT

public:
    using DataSetModel::DataSetModel;
    void setColunaNegrito(int coluna);
    int colunaNegrito() const { return m_negrito; }
    // The grid's font, which the bold balances are drawn in.
    void setFonte(const QFont &fonte) { m_fonte = fonte; }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    int m_negrito = -1;
    QFont m_fonte;
};

// "Saldo Contas ": for a range of accounts, the credits, debits and balance
// of each up to a limit date by movement or effective date and by planned
// or realised value, with the totals; the grid sorts by a title click; the
// bar chart, the report and the spreadsheet come from the rows. It reads no
// state of the period query.
class TfrmSaldoContas : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSaldoContas(QWidget *parent = nullptr);
    ~TfrmSaldoContas() override;

    // "R" while the results grid is shown, "G" while the chart is.
    QString ModoSaldoContas() const { return m_modo; }
    // The grid's order: "CONTA_ASC" after a query and after Cancelar.
    QString OrdemCadastro() const { return m_ordem; }
    QString TituloGraficoSaldoContas() const { return m_tituloGrafico; }
    // The query behind the rows shown and its totals.
    const ConsultaSaldoFeita &consultaFeita() const { return m_consultado; }
    const TotaisSaldoContas &totais() const { return m_totais; }
    // The snapshot the outputs read.
    InstantaneoSaldoContas instantaneo(DestinoSaldoContas destino) const;

    // Handlers.
    void FormShow();
    void sbt_SaldoContasPesquisarClick();
    void sbt_SaldoContasCancelarClick();
    void sbt_SaldoContasSairClick();
    void sbt_CalculadoraClick();
    void sbt_SaldoContasGraficoClick();
    void sbt_SaldoContasImprimirClick();
    void sbt_ExportaExcelClick();
    void dbg_SaldoContasTitleClick(int coluna);
    void edt_SaldoContasContaInicialExit();
    void AtivaSetas();

    QToolButton *sbt_SaldoContasCancelar, *sbt_SaldoContasImprimir, *sbt_ExportaExcel, *sbt_SaldoContasGrafico,
        *sbt_Calculadora, *sbt_SaldoContasSair;
    QWidget *dbn_SaldoContas;
    QGroupBox *gb_SaldoContasContasDataLimite, *gb_DataMovimentoEfetivacao, *gb_ValorPrevistoRealizado;
    QLabel *lbl_SaldoContasContaInicial, *lbl_ContaFinal, *lbl_DataLimite;
    QPushButton *btn_SaldoContasInicialPrimeiro, *btn_SaldoContasInicialRetrocede, *btn_SaldoContasInicialAvanca,
        *btn_SaldoContasInicialUltimo, *btn_SaldoContasFinalPrimeiro, *btn_SaldoContasFinalRetrocede,
        *btn_SaldoContasFinalAvanca, *btn_SaldoContasFinalUltimo, *btn_DataLimiteSaldoRetrocede,
        *btn_DataLimiteSaldoAvanca;
    QLineEdit *edt_SaldoContasContaInicial, *edt_SaldoContasContaFinal;
    QToolButton *sbt_ContaPesquisaInicial, *sbt_ContaPesquisaFinal, *sbt_SaldoContasPesquisar;
    QDateEdit *dtp_DataLimiteSaldo;
    QRadioButton *rb_DataMovimento, *rb_DataEfetivacao, *rb_ValorPrevisto, *rb_ValorRealizado;
    QTableView *dbg_SaldoContas;
    ModeloSaldoContas *ds_SaldoContas;
    QLabel *lbl_Totais, *lbl_SaldoContasTotalDebito, *lbl_SaldoContasTotalCredito, *lbl_SaldoContasSaldo;
    GraficoPaginado *cht_CreditoxDebitoxSaldoContasBarras;
    QToolButton *sbt_GraficoPrimeiraPagina, *sbt_GraficoPaginaAnterior, *sbt_GraficoProximaPagina,
        *sbt_GraficoUltimaPagina;
    QLabel *lbl_GraficoNumeroPagina;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void montaTela();
    void ligaEventos();
    void aplicaTextos();
    void aplicaFiltrosPadrao();
    void radioSelecionado(QRadioButton *botao);
    void ajustaRadios(QRadioButton *esquerdo, QRadioButton *direito);
    void passoConta(bool inicial, int botao);
    void pesquisaConta(QLineEdit *destino);
    void mostraTotais(const TotaisSaldoContas &totais);
    void voltaTitulos();
    // The account title marked as the sort column, rows in account order.
    void marcaOrdemConta();
    void escondeGrafico();
    void lembraLinhasDaGrade();
    void voltaLinhasDaGrade();
    void FormClose();

    ClientDataSet *m_dados;
    QString m_modo = QStringLiteral("R");
    QString m_ordem = QStringLiteral("CONTA_ASC");
    QString m_tituloGrafico;
    ConsultaSaldoFeita m_consultado;
    TotaisSaldoContas m_totais;
    int m_contaLembrada = -1;   // CON_CODIGO of the register's row when shown; -1 none
    // The grid's current row and marked rows before the chart or a sort,
    // by account.
    int m_contaAtualLembrada = -1;
    QList<int> m_contasMarcadasLembradas;
    bool m_mostrada = false;
    bool m_fechada = false;
};

// The main window's item "SaldoContas1".
QDialog *AbreSaldoContas(QWidget *principal);
