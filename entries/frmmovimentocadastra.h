#pragma once

#include "core/idioma.h"
#include "entries/lancamento.h"
#include "entries/pesquisalancamentos.h"
#include "entries/modelolancamentos.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>

class ClientDataSet;
class DigitacaoCampo;
class MoneyEdit;
class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QRadioButton;
class QTabWidget;
class QTableView;
class QTextEdit;
class QToolButton;

// The entry form: the entries of one account from 366 days back, in a
// grid that sorts by any column, with the editor below it to include
// entries (with instalments) or alter one.
class TfrmMovimentoCadastra : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmMovimentoCadastra(QWidget *parent = nullptr);
    ~TfrmMovimentoCadastra() override;

    // --- what other code plugs in -------------------------------------------
    // Opens the image window for the list's current entry; until there is
    // one, a click on the image cell only puts the order in words back.
    using AberturaImagens = std::function<void(TfrmMovimentoCadastra *janela)>;
    static void DefineAberturaImagens(AberturaImagens abre);
    // Starts the calculator (program, arguments) without waiting; tests
    // record it. An empty function puts the program start back.
    using InicioCalculadora = std::function<bool(const QString &programa, const QStringList &argumentos)>;
    static void DefineInicioCalculadora(InicioCalculadora inicia);

    // --- components -----------------------------------------------------------
    QToolButton *sbt_MovimentoIncluir;
    QToolButton *sbt_MovimentoEditar;
    QToolButton *sbt_MovimentoCancelar;
    QToolButton *sbt_MovimentoExcluir;
    QToolButton *sbt_MovimentoGravar;
    QToolButton *sbt_MovimentoDuplica;
    QToolButton *sbt_MovimentoPesquisar;
    QToolButton *sbt_MovimentoImprimir;
    QToolButton *sbt_ExportaExcel;
    QToolButton *sbt_MovimentoBaixar;
    QToolButton *sbt_MovimentoVinculaImagens;
    QToolButton *sbt_Calculadora;
    QWidget *dbn_MovimentoCadastra;
    QToolButton *dbn_Primeiro;
    QToolButton *dbn_Anterior;
    QToolButton *dbn_Proximo;
    QToolButton *dbn_Ultimo;
    QToolButton *sbt_MovimentoSair;

    QGroupBox *gb_ContaCodigo;
    QLineEdit *edt_ContaCodigo;
    QToolButton *sbt_ContaPesquisa;
    QLabel *lbl_ContaNome;
    QToolButton *sbt_MovimentoContaPesquisa;

    QTableView *dbg_MovimentoPesquisa;
    ModeloLancamentos *ds_MovimentoConsulta;
    QMenu *ppm_BaixarEstornarLancamento;
    QAction *Duplicar1;
    QAction *Baixar1;
    QAction *EstornarBaixa1;
    QAction *ExcluirLancamentosSelecionados1;
    QAction *VincularImagemaoLanamento1;

    QTabWidget *pg_MovimentoCadastra;
    QWidget *tbs_MovimentoCadastra;
    QWidget *tbs_MovimentoObservacao;
    QTextEdit *rt_Observacao;
    QLabel *lbl_MovimentoData;
    QDateEdit *dtp_MovimentoData;
    QLabel *lbl_EfetivacaoData;
    QDateEdit *dtp_EfetivacaoData;
    QLabel *lbl_MovimentoParcelas;
    QLineEdit *edt_MovimentoParceLas;
    QLabel *lbl_MovimentoSubCategoria;
    QLineEdit *edt_MovimentoSubCategoria;
    QToolButton *sbt_SubCategoriaPesquisa;
    QLabel *lbl_MovimentoCategoria;
    QLineEdit *edt_MovimentoCategoria;
    QToolButton *sbt_CategoriaPesquisa;
    QLabel *lbl_MovimentoDescricao;
    QLineEdit *edt_MovimentoDescricao;
    QLabel *lbl_MovimentoValorPrevisto;
    MoneyEdit *edt_MovimentoValorPrevisto;
    QToolButton *sbt_RepeteValorPrevisto;
    QLabel *lbl_MovimentoValorRealizado;
    MoneyEdit *edt_MovimentoValorRealizado;
    QLabel *lbl_MovimentoDebitoCredito;
    QComboBox *cbo_MovimentoDebCre;
    QLabel *lbl_BaixadoSimNao;
    QComboBox *cbo_BaixadoSimNao;

    QGroupBox *gb_MovimentoPesquisa;
    QToolButton *sbt_MovimentoPesquisaCancelar;
    QRadioButton *rb_MovimentoPesquisaPorData;
    QRadioButton *rb_MovimentoPesquisaPorSubCategoria;
    QRadioButton *rb_MovimentoPesquisaPorCategoria;
    QRadioButton *rb_MovimentoPesquisaPorDescricao;
    QRadioButton *rb_MovimentoPesquisaPorValor;
    QRadioButton *rb_MovimentoPesquisaPorObservacao;
    QLabel *lbl_ValorInicialAValorFinal;
    QDateEdit *dtp_MovimentoPesquisaPorData;
    QLineEdit *edt_MovimentoPesquisaPorSubCategoria;
    QToolButton *sbt_MovimentoPesquisaPorSubCategoria;
    QLineEdit *edt_MovimentoPesquisaPorCategoria;
    QToolButton *sbt_MovimentoPesquisaPorCategoria;
    QLineEdit *edt_MovimentoPesquisaPorDescricao;
    QLineEdit *edt_MovimentoPesquisaPorObservacao;
    MoneyEdit *edt_MovimentoPesquisaPorValorInicial;
    MoneyEdit *edt_MovimentoPesquisaPorValorFinal;
    QToolButton *sbt_MovimentoPesquisaDataDescricaoValor;

    QProgressBar *gg_RegistrosPeriodo;
    QLabel *img_grid;

    // --- handlers ---------------------------------------------------------------
    void FormShow();
    void FormClose();
    // The account load: the query button, Enter in the account field, and
    // the re-lists after a save.
    void sbt_MovimentoContaPesquisaClick();
    void sbt_ContaPesquisaClick();
    void sbt_MovimentoIncluirClick();
    void sbt_MovimentoEditarClick();
    void sbt_MovimentoCancelarClick();
    // The save alone (the button, F3).
    enum class ResultadoGravacao { Parou, Gravou, Falhou };
    ResultadoGravacao sbt_MovimentoGravarClick();
    // Enter in the posted field: the save, then the re-list.
    void cbo_BaixadoSimNaoEnter();
    void sbt_MovimentoSairClick();
    void sbt_CalculadoraClick();
    // The period dialog of the printout ("R") and of the spreadsheet ("P").
    void sbt_MovimentoImprimirClick();
    void sbt_ExportaExcelClick();
    void sbt_MovimentoPesquisaCancelarClick();
    void sbt_SubCategoriaPesquisaClick();
    void sbt_CategoriaPesquisaClick();
    void sbt_RepeteValorPrevistoClick();
    void dbg_MovimentoPesquisaTitleClick(int coluna);
    void dbg_MovimentoPesquisaCellClick(int coluna);

    // --- actions on the list (frmmovimentocadastraacoes.cpp) ---------------------
    // Each works on the numbers of the marked entries (the current one when
    // none is marked) in one transaction; a refused write is told and the
    // list read again.
    void sbt_MovimentoExcluirClick();
    void ExcluirLancamentosSelecionados1Click();
    // Posts the marked entries, or unposts them while EstornaBaixa is "S".
    void sbt_MovimentoBaixarClick();
    void Baixar1Click();
    void EstornarBaixa1Click();
    void sbt_MovimentoDuplicaClick();
    void Duplicar1Click();
    // "S" while the posting unposts.
    QString EstornaBaixa;

    // --- the find panel (frmmovimentocadastrapesquisa.cpp) -----------------------
    void sbt_MovimentoPesquisarClick();
    void sbt_MovimentoPesquisaDataDescricaoValorClick();
    void rb_MovimentoPesquisaClick(QRadioButton *escolhido);
    void sbt_MovimentoPesquisaPorSubCategoriaClick();
    void sbt_MovimentoPesquisaPorCategoriaClick();
    // The kind chosen by the radio buttons.
    PesquisaLancamentos::Tipo tipoPesquisa() const;
    // The keys and focus of the panel's inputs.
    bool eventoPesquisa(QWidget *campo, QEvent *evento);

    // --- methods the companions use ------------------------------------------------
    // Runs the listing again for the account field and the last start date.
    // False (after telling the user) when the database refused it; the
    // previous list is read again then.
    bool ExecutaSql();
    void StatusBotoes(const QString &codigo);
    void Observacao();
    void EscondeMostraParcelas(const QString &codigo);
    void LimpaCampos();
    void HabilitaPoupopMenu();
    void DesabilitaPoupopMenu();

    ClientDataSet *lista() const;
    QDate inicioListagem() const { return m_inicio; }

    // Design places.
    static constexpr int LarguraJanela = 1017;
    static constexpr int AlturaJanela = 662;
    static constexpr int TopoGrade = 112;
    static constexpr int AlturaGradeCheia = 530;
    static constexpr int AlturaGradeEditor = 360;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

public slots:
    // Esc is handled by the fields; the window is left through Sair.
    void reject() override {}

private:
    void ligaAcoes();
    void ligaPesquisa();
    // The numbers of the marked entries in walk order, else the current one's.
    QList<qint64> sequenciasMarcadas() const;
    void desmarcaTodas();
    // After a refused action: tells it and puts the list's order back.
    void listaRelida(const QString &erro);
    // The walk's match: the only marked row, current and shown.
    bool ContinuaBuscaSimOuNao(int linha);
    void mostraCampoPesquisa(QRadioButton *escolhido);
    bool enterCodigoPesquisa(QLineEdit *campo);
    void saiValorInicial();
    void montaComponentes();
    void montaEditor();
    void montaPesquisa();
    void aplicaTextos();
    void mensagem(const QString &texto);
    void mostraEditor(bool mostra);
    void posiciona();
    void sincronizaGrade();
    void marcaLinhaAtual();
    void restauraOrdem();
    bool listaVazia() const;
    // The tool bar and the menu over an empty list: only Include and Cancel.
    void botoesListaVazia();
    bool campoEditor(QObject *objeto) const;
    bool teclaEditor(QWidget *campo, QKeyEvent *tecla);
    void soltaTeclaEditor(QWidget *campo, QKeyEvent *tecla);
    bool palavraDaCaixa(QWidget *campo, const QString &digitado);
    void saiCampo(QWidget *campo);
    void entraCampo(QWidget *campo);
    void cliqueCampo(QWidget *campo);
    // The next (or previous) shown field of the editor gets the focus; Enter
    // moves on with the field's text selected, the arrow walk without.
    void proximoCampo(QWidget *campo, bool anterior = false, bool seleciona = true);
    bool enterSubCategoria();
    bool enterCategoria();
    void esc();
    Filtros filtros() const;
    QString txt(const TextoIdiomas &t) const;

    ClientDataSet *m_lista;
    QDate m_inicio;
    bool m_mostrado = false;
    bool m_fechado = false;
    bool m_sincronizando = false;
    QList<QByteArray> m_imagensCopia;
    QList<QString> m_notasCopia;
    QList<QWidget *> m_ordemEditor;
    // Typed in since the program filled them: a new entry's realised value
    // and effective date then keep what was typed.
    DigitacaoCampo *m_realizadoDigitado = nullptr;
    DigitacaoCampo *m_efetivacaoDigitada = nullptr;
    // The program filled the editor: the realised value and the effective
    // date follow the planned value and the movement date again until typed in.
    void seguemAsCopias();
};

// The entry form while it is open; null otherwise.
extern QPointer<TfrmMovimentoCadastra> frmMovimentoCadastra;
