#pragma once

#include "summaries/dadosgrafico.h"
#include "summaries/graficos.h"

#include <QDialog>
#include <QList>

class ConsultaAtual;
class GraficoPaginado;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QRadioButton;
class QToolButton;

// The charts window "Opções de Gráficos do Período e Filtro(s) Atual(is)":
// eighteen charts over its own copy of the current query's listing, taken
// when it opens; modal over the period query, closed only by Sair.
class TfrmMovimentoTipoGraficos : public QDialog
{
    Q_OBJECT

public:
    TfrmMovimentoTipoGraficos(const ConsultaAtual &consulta, QWidget *pai = nullptr);
    ~TfrmMovimentoTipoGraficos() override;

    // The copy and what the walks read.
    const DadosGrafico &dadosGrafico() const { return m_dados; }
    const EntradaGraficos &entrada() const { return m_entrada; }
    // The chart that draws a kind's points.
    GraficoPaginado *grafico(Grafico qual) const;

    // --- controls --------------------------------------------------------------------
    QFrame *bvl_BarraTopo;
    QToolButton *sbt_GraficoImprimir, *sbt_MostraEscondeTodasasOpcoesdeGraficos, *sbt_GraficosSair;
    QGroupBox *gb_OpoesdeGraficos;
    QLabel *lbl_GraficosPorPeriodoGeral, *lbl_GraficosPorPeriodoMensal, *lbl_GraficosPorPeriodoAnual;
    QRadioButton *rb_GraficosDebitoXCreditoGeral, *rb_GraficoSaldoGeral, *rb_GraficoPrevistoRealizadoGeral,
        *rb_GraficoSubCategoriasGeral, *rb_GraficoCategoriasGeral;
    QRadioButton *rb_GraficoDebitoxCreditoMensal, *rb_GraficoSaldoMensal, *rb_GraficoPrevistoRealizadoMensal,
        *rb_GraficoSubCategoriasMensal, *rb_GraficoCategoriasMensal;
    QRadioButton *rb_GraficoDebitoxCreditoAnual, *rb_GraficoSaldoAnual, *rb_GraficoPrevistoRealizadoAnual,
        *rb_GraficoSubCategoriasAnual, *rb_GraficoCategoriasAnual;
    QToolButton *sbt_GraficoDebitoXCreditoPizza, *sbt_GraficoSaldoGeralLinha, *sbt_GraficoSaldoGeralBarras,
        *sbt_GraficoPrevistoRealizadoGeralBarras, *sbt_GraficoSubCategoriasBarra, *sbt_GraficoCategoriasBarras;
    QToolButton *sbt_GraficoDebitoxCreditoMensalBarras, *sbt_GraficoSaldoMensalLinha, *sbt_GraficoSaldoMensalBarras,
        *sbt_GraficoPrevistoRealizadoMensalBarras, *sbt_GraficoSubCategoriaMensalBarras,
        *sbt_GraficoCategoriaMensalBarras;
    QToolButton *sbt_GraficoDebitoxCreditoAnualBarras, *sbt_GraficoSaldoAnualLinha, *sbt_GraficoSaldoAnualBarras,
        *sbt_GraficoPrevistoRealizadoAnualBarras, *sbt_GraficoSubCategoriaAnualBarras,
        *sbt_GraficoCategoriaAnualBarras;
    QFrame *bvl_AreaDoGrafico;
    QLabel *lbl_AreaDoGrafico;
    GraficoPaginado *cht_ComparativoDebitoXCreditoPizza, *cht_SaldoLinha, *cht_CategoriasBarras,
        *cht_PrevistoRealizadoBarras, *cht_DebitoXCreditoMensalAnualBarras, *cht_CategoriaMensalAnualBarras;
    QProgressBar *gg_GraficosDados;
    QToolButton *sbt_GraficoPrimeiraPagina, *sbt_GraficoPaginaAnterior, *sbt_GraficoProximaPagina,
        *sbt_GraficoUltimaPagina;
    QLabel *lbl_GraficoNumeroPagina;

    // --- what the chart handlers call ------------------------------------------------
    void OrdenaDados();
    void LimpaGraficos();
    void AtivaBotoes();
    void EscondeBotoes();
    void EscondeGraficos();
    void DesativaSetas();
    void VerificaQuantidadePaginasGrafico(GraficoPaginado *grafico);
    void AtivaSetas(GraficoPaginado *grafico);
    void ConfiguraLeftLabelPaginaGrafico(GraficoPaginado *grafico = nullptr);
    void RadioButtonFalse(QRadioButton *marcado);

    // --- handlers -----------------------------------------------------------------------
    void sbt_GraficoDebitoXCreditoPizzaClick();
    void sbt_GraficoSaldoGeralLinhaClick(QToolButton *sender);
    void sbt_GraficoPrevistoRealizadoGeralBarrasClick();
    void sbt_GraficoSubCategoriasBarraClick();
    void sbt_GraficoCategoriasBarrasClick();
    void sbt_GraficoDebitoxCreditoMensalBarrasClick();
    void sbt_GraficoSaldoMensalLinhaClick(QToolButton *sender);
    void sbt_GraficoPrevistoRealizadoMensalBarrasClick();
    void sbt_GraficoCategoriaMensalBarrasClick();
    void sbt_GraficoDebitoxCreditoAnualBarrasClick();
    void sbt_GraficoSaldoAnualLinhaClick(QToolButton *sender);
    void sbt_GraficoPrevistoRealizadoAnualBarrasClick();
    void sbt_GraficoCategoriaAnualBarrasClick();
    void sbt_MostraEscondeTodasasOpcoesdeGraficosClick();
    void sbt_GraficoPrimeiraPaginaClick();
    void sbt_GraficoPaginaAnteriorClick();
    void sbt_GraficoProximaPaginaClick();
    void sbt_GraficoUltimaPaginaClick();
    void sbt_GraficoImprimirClick();
    void sbt_GraficosSairClick();

protected:
    // Esc does not close the window: Sair does.
    void reject() override {}

private:
    struct Opcao
    {
        QRadioButton *radio;
        QList<QToolButton *> botoes;
        QString tipoDoRadio;  // what the code radios put into TipoGrafico
    };
    void montaTela();
    void criaGraficos();
    void abertura(const ConsultaAtual &consulta);
    void radioMarcado(const Opcao &opcao);
    // The common frame of the chart handlers: kind tipo drawn when one of
    // the radios is checked, the buttons disabled afterwards.
    void desenha(int tipo, const QList<QRadioButton *> &radios, const QList<QToolButton *> &proprios);
    QList<QToolButton *> botoesGraficos() const;

    QList<Opcao> m_opcoes;
    DadosGrafico m_dados;
    EntradaGraficos m_entrada;
};

// The window while it is open; null otherwise.
extern TfrmMovimentoTipoGraficos *frmMovimentoTipoGraficos;

// Opens the charts window over pai for the current query and returns when it
// has been closed.
void AbreGraficos(const ConsultaAtual &consulta, QWidget *pai);
