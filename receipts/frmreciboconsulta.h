#pragma once

#include "core/idioma.h"
#include "receipts/modelorecibos.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class ClientDataSet;
class MoneyEdit;
class QAction;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QTextEdit;
class QToolButton;
class Report;
class TgbImprimeRelacaoRecibos;

// The receipt register: the receipts newest first in a grid that sorts by
// any column, finds by seven kinds, and the editor to include, edit, save,
// delete, duplicate and print receipts.
class TfrmReciboConsulta : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmReciboConsulta(QWidget *parent = nullptr);
    ~TfrmReciboConsulta() override;

    // --- what other code plugs in -------------------------------------------
    // Opens the images of the receipt REC_SEQUEN modally over the register;
    // until it is set, the images button and the image cell do nothing.
    using AberturaImagens = std::function<void(QWidget *janela, qint64 recSequen)>;
    static void DefineAberturaImagens(AberturaImagens abre);
    // Prints a prepared receipt straight to the printer (the selected
    // receipts); tests write it to a file. Empty: the default printer.
    using ImpressaoDireta = std::function<bool(Report &relatorio)>;
    static void DefineImpressaoDireta(ImpressaoDireta imprime);

    // --- components -----------------------------------------------------------
    QToolButton *sbt_ReciboIncluir;
    QToolButton *sbt_ReciboEditar;
    QToolButton *sbt_ReciboCancelar;
    QToolButton *sbt_ReciboExcluir;
    QToolButton *sbt_ReciboGravar;
    QToolButton *sbt_ReciboDuplica;
    QToolButton *sbt_ReciboPesquisar;
    QToolButton *sbt_ImprimirRelatorioRecibo;
    QToolButton *sbt_ExportaExcel;
    QToolButton *sbt_ReciboImprimir;
    QToolButton *sbt_ReciboVinculaImagens;
    QWidget *dbn_Recibo;
    QToolButton *dbn_Primeiro;
    QToolButton *dbn_Anterior;
    QToolButton *dbn_Proximo;
    QToolButton *dbn_Ultimo;
    QToolButton *sbt_ReciboSair;

    QTableView *dbg_ReciboConsulta;
    ModeloRecibos *ds_Recibo;
    QMenu *ppm_EmiteRecibos;
    QAction *DuplicaRecibosSelecionados;
    QAction *DeletaRecibosSelecionados;
    QAction *EmiteRecibosSelecionados;
    QLabel *img_grid;

    QTabWidget *pg_ReciboCadastro;
    QWidget *tbs_ReciboCadastra;
    QWidget *tbs_ReciboObservacao;
    QLabel *lbl_ReciboData;
    QDateEdit *dtp_ReciboData;
    QLabel *lbl_ReciboValor;
    MoneyEdit *edt_ReciboValor;
    QLabel *lbl_ReciboRecebemosde;
    QLineEdit *edt_ReciboRecebemosde;
    QLabel *lbl_ReciboReferentea;
    QLineEdit *edt_ReciboReferentea;
    QLabel *lbl_ReciboCidade;
    QLineEdit *edt_ReciboCidade;
    QLabel *lbl_ReciboEmitente;
    QLineEdit *edt_ReciboEmitente;
    QLabel *lbl_Imprime;
    QComboBox *cbo_ImprimeSimNao;
    QTextEdit *rt_ReciboObservacao;

    QLabel *lbl_Amountof;
    QLabel *lbl_ToBePrint;
    QLineEdit *edt_Amountof1;
    QLineEdit *edt_Amountof2;
    QPushButton *btn_AmountOfOk;

    QFrame *pn_QtdeCopiasRecibo;
    QLabel *lbl_QuantidadedeCopias;
    QComboBox *cb_QuantidadeCopias;
    QToolButton *sbt_ImprimeRecibo;
    QToolButton *sbt_SaiImpressaoRecibo;

    QGroupBox *gb_ReciboPesquisa;
    QRadioButton *rb_ReciboPesquisaPorNumero;
    QRadioButton *rb_ReciboPesquisaPorData;
    QRadioButton *rb_ReciboPesquisaPorValor;
    QRadioButton *rb_ReciboPesquisaPorRecebemosde;
    QRadioButton *rb_ReciboPesquisaPorReferentea;
    QRadioButton *rb_ReciboPesquisaPorCidade;
    QRadioButton *rb_ReciboPesquisaPorEmitente;
    QLineEdit *edt_ReciboPesquisaPorNumero;
    QDateEdit *dtp_ReciboPesquisaPorData;
    MoneyEdit *edt_ReciboPesquisaPorValorInicial;
    QLabel *lbl_ValorInicialAValorFinal;
    MoneyEdit *edt_ReciboPesquisaPorValorFinal;
    QLineEdit *edt_ReciboPesquisaPorRecebemosde;
    QLineEdit *edt_ReciboPesquisaPorReferentea;
    QLineEdit *edt_ReciboPesquisaPorCidade;
    QLineEdit *edt_ReciboPesquisaPorEmitente;
    QToolButton *sbt_ReciboPesquisa;
    QToolButton *sbt_ReciboPesquisaCancelar;

    // The listing panel (printed listing and spreadsheet).
    TgbImprimeRelacaoRecibos *gb_ImprimeRelacaoRecibos;

    // --- form state ----------------------------------------------------------------
    QString ModoRecibo;     // "", "I", "A", "D"
    QString OrdemRecibo;    // the index of the last title click

    // --- handlers ---------------------------------------------------------------------
    void FormCreate();
    void FormShow();
    void FormClose();
    void StatusBotoes(const QString &codigo);
    void HabilitaPoupopMenu();
    void DesabilitaPoupopMenu();
    void dbg_ReciboConsultaTitleClick(int coluna);
    void dbg_ReciboConsultaCellClick(int coluna);
    void sbt_ReciboPesquisarClick();
    void sbt_ReciboPesquisaClick();
    void sbt_ReciboPesquisaCancelarClick();
    void rb_ReciboPesquisaClick(QRadioButton *botao);
    void sbt_ReciboIncluirClick();
    void sbt_ReciboEditarClick();
    void sbt_ReciboCancelarClick();
    // The save; false when a check failed or the store was refused (the
    // editor then keeps its values and its mode).
    bool sbt_ReciboGravarClick();
    void sbt_ReciboExcluirClick();
    void DeletaRecibosSelecionadosClick();
    void sbt_ReciboDuplicaClick();
    void sbt_ReciboImprimirClick();
    void EmiteRecibosSelecionadosClick();
    void sbt_ImprimeReciboClick();
    void sbt_SaiImpressaoReciboClick();
    void sbt_ReciboVinculaImagensClick();
    // After the images of a receipt changed: the receipts read again in the
    // same order, the receipt recSequen current and selected.
    void RelerNoRecibo(qint64 recSequen);
    // motivo: how the value was left; a click on another field keeps the
    // focus there.
    void edt_ReciboValorExit(Qt::FocusReason motivo = Qt::OtherFocusReason);
    void btn_AmountOfOkClick();
    void sbt_ReciboSairClick();
    // The listing panel's two opening buttons: "I" the printed listing,
    // "P" the spreadsheet.
    void sbt_ImprimirRelatorioReciboClick();
    void sbt_ExportaExcelClick();
    void EscolheImprimeOuPlanilhaExcel(const QString &modo);
    void sbt_ReciboImpressaoCancelarClick();

    ClientDataSet *recibos() const { return m_recibos; }
    // The REC_SEQUEN of the rows selected in the grid, in walk order.
    QList<qint64> selecionados() const;

    // Design sizes.
    static constexpr int LarguraJanela = 859;
    static constexpr int TopoGrade = 54;
    static constexpr int AlturaGrade = 360;
    static constexpr int AlturaGradeEditor = 276;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

public slots:
    // The register is left through Sair only.
    void reject() override {}

private:
    void montaBarra();
    void montaGrade();
    void montaEditor();
    void montaPaineis();
    void montaPesquisa();
    void montaRelacao();
    void aplicaTextos();
    void alturaJanela(int altura);
    void alturaGrade(int altura);
    void mensagem(const QString &texto);
    bool pergunta(const QString &texto);
    void marcaLinhaAtual();
    void sincronizaGrade();
    void preparaProximo();
    void mostraPainelExtenso(bool mostra);
    // The words lines in view, the focus in the first with its words
    // selected, on OK to take them again as they stand, or left where the
    // user clicked. What the lines hold then is what the program showed.
    enum class FocoExtenso { PrimeiraLinha, Ok, Fica };
    void pedeExtenso(FocoExtenso foco = FocoExtenso::PrimeiraLinha);
    // The amount the value input holds, in cents; none when it holds no amount.
    std::optional<qint64> valorEditado() const;
    // Portuguese: tells of an amount past the words the program writes
    // (Recibo::AvisoSemExtenso).
    void avisaForaDoExtenso();
    // The words lines now count as written for the value's amount.
    void confirmaExtenso();
    // Words the lines hold for another amount than the value's (or for no
    // known one) are not proposed for it: the lines show the last words
    // written for the value's amount, or nothing.
    void descartaExtensoDeOutroValor();
    // What the words lines hold becomes the last words written, for the
    // value's amount; empty lines are no words and leave the last ones.
    void lembraExtenso();
    // A key in the words lines: written for the value's amount when the
    // lines no longer hold what the program showed; back to what they
    // counted as then when they do again.
    void extensoEditado();
    bool extensoDoValor() const;
    bool teclaPressionada(QWidget *w, QKeyEvent *k);
    bool teclaSolta(QWidget *w, QKeyEvent *k);
    bool caractereDigitado(QWidget *w, QEvent *evento);
    void navegaSetas(QWidget *w, QKeyEvent *k);
    void saiValorPesquisa(bool inicial);
    void vaiPara(QWidget *w, bool anterior);
    bool vazio() const;
    // The current receipt in the preview.
    void previaRecibo();
    QString txt(const TextoIdiomas &t) const;

    ClientDataSet *m_recibos;
    bool m_mostrado = false;
    bool m_fechado = false;
    bool m_sincronizando = false;
    // The amount the words lines were written for on this receipt: changed
    // by keys from what the program showed, confirmed with OK (or Enter
    // through them), or the stored words of the receipt being edited. A
    // key typed and erased writes nothing. None while they hold words
    // written for no amount of this receipt (the last receipt's, or from
    // before the value changed).
    std::optional<qint64> m_extensoDoValor;
    // The amount the words the lines hold were written for, on this receipt
    // or the one saved before it (kept into the next receipt a save
    // prepares, where m_extensoDoValor starts anew; a receipt begun with
    // Include starts without it); none for lines emptied, or words of no
    // known amount.
    std::optional<qint64> m_extensoEscritoPara;
    // Two lines of words and the amount they were written for.
    struct Extenso
    {
        QString linha1, linha2;
        std::optional<qint64> valor;
    };
    // The last words written (typed, confirmed with OK, or stored with a
    // saved receipt). Lines emptied for another amount leave them: that
    // amount gets them again.
    Extenso m_ultimoExtenso;
    // The last words as they stood when this receipt began (Include, Edit,
    // or the save before it): Cancel puts them back, so that words typed or
    // confirmed for a receipt that was never saved are proposed for none.
    Extenso m_ultimoAoComecar;
    // The edited receipt's stored words and its stored amount: for that
    // amount they come back first, whatever the lines showed or confirmed
    // for another one in between. No amount outside an edit.
    Extenso m_extensoProprio;
    // The lines as the program last showed them, and what they counted as then.
    QString m_extensoMostrado1, m_extensoMostrado2;
    std::optional<qint64> m_extensoAoMostrar;
    std::optional<qint64> m_escritoParaAoMostrar;
    Extenso m_ultimoAoMostrar;
    // The editor moves the focus by itself: the value left then asks for no words.
    bool m_saidaSemExtenso = false;
    // The Left arrow is moving the focus out of the value, which then asks
    // for no words either.
    bool m_saidaPelaEsquerda = false;
    QList<QWidget *> m_entradas;
};

// The receipt register while it is open; null otherwise.
extern QPointer<TfrmReciboConsulta> frmReciboConsulta;
