#pragma once

#include "core/filtros.h"
#include "core/money.h"
#include "entries/duplicacao.h"
#include "periodquery/consultaperiodo.h"
#include "periodquery/editorperiodo.h"
#include "periodquery/execucaoperiodo.h"
#include "periodquery/painelresumos.h"
#include "periodquery/sqlconsultaperiodo.h"
#include "platform/clientdataset.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class DataSetModel;
class DigitacaoCampo;
class ModeloListagemPeriodo;
class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QTextEdit;
class QToolButton;

// "Lançamentos por Período": the screen on which the entries of a period are
// found, listed, edited and summarised. One window at a time, shown modally
// from the main window, held in frmMovimentoConsultaPeriodo while it is
// open. Its components carry their design names as object names. The
// current query other windows read is consulta().
class TfrmMovimentoConsultaPeriodo : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmMovimentoConsultaPeriodo(QWidget *parent = nullptr);
    ~TfrmMovimentoConsultaPeriodo() override;

    ConsultaAtual &consulta() { return m_consulta; }
    const ConsultaAtual &consulta() const { return m_consulta; }
    OpcoesFiltro &opcoes() { return m_opcoes; }

    // --- what other code plugs in ----------------------------------------------
    // The summaries: once when the window is built (Monta: they connect
    // their panel), every rebuild of the current summary and the action of
    // the "Resumos" button come here, with the current query and the
    // summary panel; nothing happens until one is set.
    enum class AcaoResumo { Reconstroi, BotaoResumos, Monta };
    using GanchoResumos =
        std::function<void(ConsultaAtual &consulta, AcaoResumo acao, int tipo, PainelResumos &painel)>;
    static void DefineResumos(GanchoResumos gancho);
    PainelResumos &painelResumos() { return m_painelResumos; }
    // Told of every click rule that runs (the object name of its box or
    // radio) and of every re-query asked ("Recalcula").
    std::function<void(const QString &regra)> aoExecutarRegra;

    // --- handlers -----------------------------------------------------------------
    void FormShow();
    void FormClose();
    // Buttons, boxes and panels by the state code: "0" nothing queried,
    // "1" listing, "2" search panel, "3" replace panel, "4" editing.
    void StatusBotoes(const QString &estado);
    void HabilitaPoupopMenu();
    void DesabilitaPoupopMenu();
    void ppm_BaixarEstornarLancamentoPopup();
    void sbt_MovimentoSairClick();
    void sbt_MovimentoFiltroCancelaClick();
    void btn_ResumoNaConsultaClick();
    // Rebuilds the summary of that kind (through the summaries' hook).
    void ResumoNaConsulta(int tipo);
    // The query button "Consultar" (also F2, and pressed from code by the
    // re-query): checks the filter, builds the statements, runs the
    // previous balance and the listing and shows the summary panel.
    void bbt_MovimentoConsultarClick();
    // "0" the previous balance, "1" the listing with its running balance,
    // of the last query; false when the database refused the statement (the
    // user was told).
    bool ExecutaSQL(const QString &tipo);
    // What the window's runs hand the window-free run: its language, today,
    // the editor's mode.
    OpcoesExecucao opcoesExecucao() const;
    // The listing grid's handlers.
    void dbg_MovimentoConsultaPeriodoTitleClick(int coluna);
    void dbg_MovimentoConsultaPeriodoCellClick(int coluna);
    void dbg_MovimentoConsultaPeriodoDblClick();
    void dbg_MovimentoConsultaPeriodoKeyPress(QChar tecla);
    void dbg_MovimentoConsultaPeriodoKeyUp(int tecla);
    void ds_MovimentoConsultaDataChange();
    void Duplicar1Click();
    // The filter as the controls stand.
    ConsultaAtual::Filtro filtroDosControles() const;
    // Re-runs the current query after a filter change, once one has run.
    void Recalcula();
    // An error the program cannot go on from, told the user in a message of
    // type 64; the handler that met it stops.
    void MostraErro(const QString &texto);

    // Checks or unchecks a radio as code does: a radio that becomes checked
    // runs its click rule; one that is unchecked loses its bold caption.
    void marcaRadio(QRadioButton *radio, bool marcado);
    // The four radios of the two pairs, each with the saved filter's
    // position that holds its default.
    std::array<std::pair<Filtros::Posicao, QRadioButton *>, 4> radiosDosFiltros() const;
    // Ticks or unticks a check box as code does: its click rule runs when
    // the tick changes.
    void marcaCaixa(QCheckBox *caixa, bool marcada);
    // The click rules of the radios (the user's click runs them too).
    void rb_DataMovimentoClick();
    void rb_DataEfetivacaoClick();
    void rb_ValorPrevistoClick();
    void rb_ValorRealizadoClick();

    // The texts of a language and the layout that goes with it.
    void aplicaIdioma(const QString &idioma);

    // --- the filter's fields and buttons, the tally ------------------------------
    // "Cancelar": closes the entry editor when it is open, else clears the
    // current query and puts back the saved defaults the switches ask for.
    void sbt_MovimentoCancelarClick();
    // The exits of the search and the replace panels.
    void sbt_MovimentoPesquisaPeriodoCancelarClick();
    void sbt_SubstituirCancelarClick();
    // The panel switches under the listing and the "+ -" tally.
    void btn_FiltroClick();
    void btn_MaisMenosClick();
    void btn_MaisClick(bool menos);
    void btn_LimparClick();
    // "Ativa", "Fixa" and "Todos os Lançamentos".
    void btn_ContaPrincipalClick();
    void btn_FixaContaClick();
    void btn_TodoMovimentoCadastradoClick();
    // Runs the query as the query button does, unless one is running.
    void executaConsulta();

    // The editor's mode: "I" insert, "A" alter, "D" duplicate, empty.
    QString ModoLancamentoPeriodo;

    // --- the in-place entry editor (frmmovimentoconsultaperiodoeditor.cpp) ------
    // 0 when Incluir opened the editor; 1 once a save appended an entry.
    int LancamentoGravado = 0;
    // MOV_SEQUE of the entry saved in mode "A"; the row number (from 1) of
    // the current row when that save started.
    int SequencialEditado = 0;
    int PosicaoLembrada = 0;
    void sbt_MovimentoIncluirClick();
    void sbt_MovimentoEditarClick();
    // Opens the editor in a mode ("I" or "A") and a layout of
    // EscondeMostraParcelas, the Portuguese posted caption set to rotulo.
    void abreEditor(const QString &modo, const QString &layout, const TextoIdiomas &rotulo);
    // Checks and saves the editor; false when nothing was written.
    bool sbt_MovimentoGravarClick();
    // Cancelar while an entry is edited: closes the editor, writes nothing.
    void CancelaEdicao();
    // "1" with the instalments field, "0" without: fills and shows the editor.
    void EscondeMostraParcelas(const QString &layout);
    void MovimentoCREDITO();
    void MovimentoDEBITO();
    void BaixadoSIM();
    void BaixadoNAO();
    // The saved filter's debit/credit and posted words into their boxes,
    // where the filter asks to return to them or, when vazias, where a box
    // is empty.
    void propoePalavrasDoFiltro(bool vazias);
    void sbt_RepeteValorPrevistoClick();
    // The editor's fields as they stand.
    EditorPeriodo::Campos camposDoEditor() const;
    // The field handlers of the editor and of the two panels.
    void edt_ContaCodigoEnter();
    // Enter's move in the editor: the next of its fields that takes the
    // focus now (the instalments only for a new entry), its text selected.
    void passaAoCampoSeguinte(QWidget *campo);
    void edt_MovimentoSubCategoriaEnter();
    void edt_MovimentoCategoriaEnter();
    void edt_MovimentoParcelasExit();
    void edt_MovimentoValorPrevistoExit();
    void dtp_MovimentoDataExit();
    void dtp_EfetivacaoDataExit();
    void edt_MovimentoDescricaoClick();
    void edt_MovimentoValorRealizadoClick();
    void edt_MovimentoDescricaoChange();
    void edt_DescricaoSubstituirExit();
    // The duplicate action's source and the dialog's values for a save in
    // mode "D" (set by the duplicate, read by the save).
    struct DadosDuplicacao
    {
        QDate dataMovimento, dataEfetivacao;
        std::optional<Money> previsto, realizado;
    } duplicacaoAtual;

    // --- row actions and launches (frmmovimentoconsultaperiodoacoes.cpp) --------
    // "S" while the post action runs as unpost.
    QString EstornaBaixa;
    // MOV_SEQUE of the row a walk started from; VaiParaRegistro returns to it.
    int SequencialRetorno = 0;
    void sbt_MovimentoBaixarClick();
    void Baixar1Click();
    void EstornarBaixa1Click();
    void SelecionarTodososRegistros1Click();
    void ExcluirLancamentosSelecionados1Click();
    void ExcluiImagensdosLancamentos1Click();
    void sbt_MovimentoDuplicaClick();
    void sbt_MovimentoExcluirClick();
    void sbt_MovimentoImprimirClick();
    void sbt_ExportaExcelClick();
    void sbt_MovimentoGraficosClick();
    void sbt_ReciboClick();
    void sbt_MovimentoVinculaImagensClick();
    void sbt_CalculadoraClick();
    // Back to the entry numbered SequencialRetorno (the first row without
    // it); selected rows no longer listed are dropped.
    void VaiParaRegistro();
    // The MOV_SEQUE of the selected rows in grid order, or of the current
    // row when none is selected.
    QList<qint64> sequenciasEscolhidas() const;
    // After a refused write: the user is told, the listing runs again.
    void gravacaoRecusada(const QString &motivo);
    // The listing of the last query again (with the previous balance when
    // asked and the query computes one); nothing before a query.
    void reexecutaListagem(bool saldoAnterior);
    // The same, with the entry current before it current again while the
    // listing still holds it (a delete answered No changed nothing).
    void reexecutaListagemNaEntradaAtual();
    // The editor hidden, the grid at its full height and enabled.
    void fechaEditor();
    // An edit over: no mode, the buttons of the listing, the editor closed
    // and the grid focused.
    void encerraEdicao();
    // An empty listing: only Incluir and Cancelar of the row buttons.
    void habilitaListagemVazia();

    // --- the search in the listing (frmmovimentoconsultaperiodobusca.cpp) --------
    // "Pesquisar": opens the search panel with no option chosen.
    void sbt_MovimentoPesquisarClick();
    // The six options: each shows its inputs and focuses the first.
    void rb_MovimentoPesquisaPorDataClick();
    void rb_MovimentoPesquisaPorSubCategoriaClick();
    void rb_MovimentoPesquisaPorCategoriaClick();
    void rb_MovimentoPesquisaPorDescricaoClick();
    void rb_MovimentoPesquisaPorObservacaoClick();
    void rb_MovimentoPesquisaPorValorClick();
    // Runs the chosen search over the listed rows, from the first to the
    // last, asking after each match whether to go on.
    void sbt_MovimentoPesquisaDataDescricaoValorClick();
    // Shows the current row as the only selected one and prepares the
    // question after a match (TituloContinuaBusca, PerguntaContinuaBusca).
    void ContinuaBuscaSimOuNao();
    QString TituloContinuaBusca, PerguntaContinuaBusca;
    // --- the replace panel (frmmovimentoconsultaperiodosubstitui.cpp) -----------
    // "S" only while the popup's correction of the planned values runs.
    QString CorrigeDiferenca;
    // Opens the panel with no option chosen.
    void sbt_SubstituiDescricaoClick();
    // The eight options: each shows its own controls.
    void rb_DescricaoSubstituirClick();
    void rb_ValorSubstituirClick();
    void rb_ContaSubstituirClick();
    void rb_SubCategoriaSubstituirClick();
    void rb_CategoriaSubstituirClick();
    void rb_DataSubstituirClick();
    void rb_DebitoCreditoSubstituirClick();
    void rb_ObservacaoSubstituirClick();
    // The two debit/credit combos always name opposite signs.
    void cbo_DebitoOuCreditoSubstituirChange();
    void cbo_DebitoOuCreditoSubstituirPorChange();
    // Checks the panel and runs the replacement.
    void sbt_MovimentoSubstituirClick();
    // The run over every listed entry, by the chosen option, or the
    // correction while CorrigeDiferenca is "S"; ends with the count told.
    void Substituir();
    // The popup item: the planned value takes the realised one.
    void CorrigeDiferenaentreValorPrevistoeValorRealizado1Click();

    // The windows of higher folders the listing opens (the print dialog,
    // the charts, the receipt): the start-up registers them.
    // Each gets the current query and the window as its parent.
    enum class Abertura { Impressao, Graficos, Recibo };
    using Abridor = std::function<void(const ConsultaAtual &consulta, QWidget *janela)>;
    static void DefineAbertura(Abertura qual, Abridor abre);
    // The duplicate dialog's answer: the dialog by default; tests answer.
    using EscolhaDuplicacao = std::function<::Duplicacao::Escolha(TfrmMovimentoConsultaPeriodo &janela,
                                                                  const std::optional<Money> &previsto,
                                                                  const std::optional<Money> &realizado)>;
    static void DefineEscolhaDuplicacao(EscolhaDuplicacao escolha);
    // The account register's row at show, put back at close.
    ClientDataSet::Bookmark PosicaoContaCadastra = -1;

    // --- components -------------------------------------------------------------------
    // toolbar
    QFrame *bvl_CategoriaCadastra;
    QToolButton *sbt_MovimentoIncluir, *sbt_MovimentoEditar, *sbt_MovimentoCancelar, *sbt_MovimentoExcluir,
        *sbt_MovimentoGravar, *sbt_MovimentoDuplica, *sbt_MovimentoPesquisar, *sbt_MovimentoImprimir,
        *sbt_ExportaExcel, *sbt_SubstituiDescricao, *sbt_MovimentoBaixar, *sbt_MovimentoVinculaImagens,
        *sbt_Recibo, *sbt_MovimentoGraficos, *sbt_Calculadora, *sbt_MovimentoSair;
    QLabel *lbl_Sequencial;
    QWidget *dbn_MoivmentoConsultasPeriodo;
    QList<QToolButton *> botoesNavegador;
    // filter group
    QGroupBox *gb_ContaPeriodoMovimentoConsulta;
    QLabel *lbl_Conta, *lbl_Data, *lbl_SubCategoria, *lbl_Categoria;
    QLineEdit *edt_ContaCodigoInicial, *edt_ContaCodigoFinal;
    QLineEdit *edt_SubCategoriaCodigoInicial, *edt_SubCategoriaCodigoFinal;
    QLineEdit *edt_CategoriaCodigoInicial, *edt_CategoriaCodigoFinal;
    QDateEdit *dtp_DataInicial, *dtp_DataFinal;
    QGroupBox *gb_DataMovimentoEfetivacao, *gb_ValorPrevistoRealizado;
    QRadioButton *rb_DataMovimento, *rb_DataEfetivacao, *rb_ValorPrevisto, *rb_ValorRealizado;
    QPushButton *btn_TodoMovimentoCadastrado, *btn_MovimentoAnoAtual, *btn_MesAtual, *btn_JaneiroMesAtual;
    QPushButton *btn_ContaPrincipal, *btn_FixaConta, *btn_TodasAsContas;
    QPushButton *bbt_MovimentoConsultar;
    QLabel *pn_F2;
    // description words
    QGroupBox *gb_FiltrosMovimento, *gb_ConsiderarFiltro;
    QList<QLineEdit *> edt_Contendo, edt_Ou, edt_Exceto;
    QToolButton *sbt_MovimentoFiltroCancela;
    QCheckBox *chb_SaldoAnterior, *chb_SaldoPeriodo;
    // panel switches and options
    QPushButton *btn_ResumoNaConsulta, *btn_Filtro, *btn_MaisMenos;
    QCheckBox *chb_ComSaldoAnterior, *chb_Baixados, *chb_NaoBaixados, *chb_ConsiderarNaoBaixadosNoSaldoAnterior,
        *chb_ConsiderarNaoBaixadosNoSaldoAtual, *chb_Credito, *chb_Debito;
    // previous balance and bottom line
    QLabel *lbl_TotalCreditosValor, *lbl_TotalDebitosValor, *lbl_SaldoAnteriorValor;
    QLabel *lbl_SaldoPeriodo, *lbl_TotalSaldoPeriodo, *lbl_TotalSaldo, *lbl_TotalDebitosPeriodo,
        *lbl_TotalCreditosPeriodo, *lbl_QuantidadeCategorias;
    QProgressBar *gg_RegistrosPeriodo;
    // listing and summary
    ModeloListagemPeriodo *ds_MovimentoConsulta;
    DataSetModel *ds_Resumos;
    QTableView *dbg_MovimentoConsultaPeriodo;
    QTableView *dbg_Resumos;
    QList<QPushButton *> botoesResumo;  // the eighteen, in design order
    QToolButton *sbt_ResumosImprime, *sbt_ResumosExcel;
    // panels
    QGroupBox *gb_MaisMenos;
    QLabel *lbl_Valor;
    QTextEdit *rt_Demonstrativo;
    QGroupBox *gb_Substituir;
    QToolButton *sbt_SubstituirCancelar;
    QList<QWidget *> entradasSubstituir;  // hidden by the state "3"
    QTabWidget *pg_MovimentoCadastra;
    QWidget *tbs_MovimentoCadastra, *tbs_MovimentoObservacao;
    QTextEdit *rt_Observacao;
    QComboBox *cbo_MovimentoDebCre, *cbo_BaixadoSimNao;
    QLineEdit *edt_ContaCodigo = nullptr, *edt_MovimentoParcelas = nullptr, *edt_MovimentoSubCategoria = nullptr,
              *edt_MovimentoCategoria = nullptr, *edt_MovimentoDescricao = nullptr,
              *edt_MovimentoValorPrevisto = nullptr, *edt_MovimentoValorRealizado = nullptr;
    QDateEdit *dtp_MovimentoData = nullptr, *dtp_EfetivacaoData = nullptr;
    QLineEdit *edt_DescricaoSubstituir;
    QGroupBox *gb_MovimentoPesquisaPeriodo;
    QToolButton *sbt_MovimentoPesquisaPeriodoCancelar;
    QDateEdit *dtp_MovimentoPesquisaPorData;
    // popup
    QMenu *ppm_BaixarEstornarLancamento;
    QList<QAction *> itensPopup;  // the nine, in design order
    QAction *ExcluiImagensdosLancamentos1;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void reject() override;

private:
    // What is typed into the field turns upper case, the cursor kept.
    static void maiusculasAoDigitar(QLineEdit *campo);
    class FiltroCampos;
    friend class FiltroCampos;
    // The filter's buttons and fields wired to their handlers.
    void ligaFiltro();
    // Before the fields go: no more of their events reach the handlers.
    void desligaFiltro();
    bool trataEventoCampo(QObject *objeto, QEvent *evento);
    void teclaCampo(QWidget *campo, int tecla, bool *consumida);
    void setaCampo(QWidget *campo, int tecla);
    void pesquisaConta(QLineEdit *edit);
    void saiCampo(QWidget *campo);
    void focaProximo(QWidget *campo, bool proximo);
    void fechaPainelAberto();
    void mostraPainel(QPushButton *botao);
    FiltroCampos *m_filtroCampos = nullptr;
    bool m_destruindo = false;
    bool m_consultaEmCurso = false;
    // While the query button's run lasts: the fields it leaves (the focus
    // goes to the listing) are not left by the user, so the period stays
    // the one the run was built from.
    bool m_executandoConsulta = false;
    // While a post, unpost or replace runs: the entry current before it,
    // which the listing's runs make current again while it is listed, so
    // that the next action falls on the entry the user chose.
    int m_retornoAposAcao = 0;

    void montaBarra();
    void montaFiltro();
    void montaPalavras();
    void montaOpcoes();
    void montaGrade();
    void montaResumos();
    void montaPaineis();
    void montaPopup();
    QCheckBox *caixa(Opcao opcao) const;
    void sincronizaCaixa(Opcao opcao);
    void regraRadio(QRadioButton *radio);
    QRadioButton *parDe(QRadioButton *radio) const;
    void layoutPar(QRadioButton *radio);
    void negrito(QWidget *w, bool negrito);
    void ajustaFonte(QWidget *controle);
    void arrumaOpcoes();
    void relata(const QString &regra);
    int linhasSelecionadas() const;
    void ligaConsulta();
    // The query's steps that write the screen.
    void posicionaRotulosPeriodo(bool comSaldoAnterior);
    void habilitaFiltro(bool habilitado);
    void mostraValor(QLabel *rotulo, const ConsultaAtual::Valor &valor, bool colore);
    // A run's results on the screen, or its refusal.
    void mostraSaldoAnterior();
    void mostraListagem(const ResultadoExecucao &resultado);
    void mostraRecusa(const QString &erro);
    void sincronizaGrade();
    void selecionaLinhaAtual();
    void atualizaSelecionados();
    void pressiona(QAbstractButton *botao);
    void ligaEditor();
    // The editor's fields in the order Enter walks them.
    QList<QWidget *> m_camposEditor;
    // A new entry's realised value and effective date typed in since the
    // editor filled them.
    DigitacaoCampo *m_realizadoDigitado = nullptr;
    DigitacaoCampo *m_efetivacaoDigitada = nullptr;
    void ligaAcoes();
    void ligaBusca();
    void escolheOpcaoBusca(QRadioButton *radio);
    void ligaSubstituicao();
    void escolheSubstituicao(int opcao);
    void opostoDebitoCredito(bool doSubstituir);

public:
    // True while the window is being destroyed: the fields' handlers stop.
    bool emDestruicao() const { return m_destruindo; }

private:
    ConsultaAtual m_consulta;
    OpcoesFiltro m_opcoes;
    PainelResumos m_painelResumos;
    // What the record navigator steps: the listing, or the summary while
    // its panel is expanded.
    ClientDataSet *m_alvoNavegador = nullptr;
    void montaPainelResumos();
    void ligaNavegador();
    QList<QWidget *> m_blocos[4];  // the controls of each filter block
    QString m_idiomaLayout = QStringLiteral("P");
    bool m_mostrado = false;
    bool m_fechado = false;
    bool m_sincronizando = false;
    bool m_textosDeDesenho = false;
};

// The window while it is open; empty otherwise.
extern TfrmMovimentoConsultaPeriodo *frmMovimentoConsultaPeriodo;

// What the main window's item and button run: a new window, or none while
// one is open. The caller shows it modally; it frees itself when closed.
TfrmMovimentoConsultaPeriodo *CriaMovimentoConsultaPeriodo(QWidget *principal);
