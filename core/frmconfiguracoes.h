/*
 * Declares a settings dialog whose user actions (clicks, a key press, the first show) are public
 * handlers, so tests can call them directly without real input events. The file picker, the folder
 * browser and the program shutdown are static std::function hooks that are swapped in once and
 * then shared by every instance. The public window-state fields carry the edits from one handler
 * to the next until they are stored. Filter positions 1 to 25 map to their widgets through a
 * lookup array, and a maintenance-code tracker collects the keys typed into the backup-folder box.
 */
#pragma once

#include "core/configuracoes.h"
#include "core/idioma.h"

#include <QDialog>
#include <QString>

#include <functional>

// Forward declarations are enough because the class holds only pointers to these widgets, so files
// that include this header do not pull in every Qt widget header.
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The settings window "Configurações": the report header text and logo,
// the user's e-mail, the backup folder, the 25 default filter flags and the
// language. Nothing is stored before "Gravar", a Yes to a question of
// "Sair" or a maintenance code typed into the backup-folder box.
class TfrmConfiguracoes : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmConfiguracoes(QWidget *parent = nullptr);
    ~TfrmConfiguracoes() override;

    // The dialogs, replaced by tests: the picture open dialog (returns the
    // chosen file, empty when cancelled) and the folder browser.
    using EscolhaArquivo = std::function<QString(QWidget *parent, const QString &filtro)>;
    using EscolhaPasta = std::function<QString(QWidget *parent, const QString &titulo)>;
    // The hooks are static, so a replacement affects every instance and stays in place until it is
    // replaced again. It must be set before the click that opens the dialog.
    static void DefineEscolhaArquivo(EscolhaArquivo escolha);
    static void DefineEscolhaPasta(EscolhaPasta escolha);
    // How the program is ended after a change of language; tests record it.
    static void DefineEncerramento(std::function<void()> encerra);

    // --- handlers --------------------------------------------------------------
    void FormShow();
    // False when nothing could be stored (invalid e-mail, a refused store).
    bool sbt_ConfiguracaoGravarClick();
    void sbt_ConfiguracaoSairClick();
    void btn_IncluirLogoMarcaClick();
    void btn_VoltaImagemPadraoClick();
    void btn_VoltaUltimaImagemSalvaClick();
    void sbt_ProcuraLocalBackupClick();
    void chb_CreditoClick();
    void chb_DebitoClick();
    void chb_PeriodoAnteriorClick();
    void chb_PeriodoAtualClick();
    void chb_BaixadosClick();
    void chb_NaoBaixadosClick();
    void chb_ComSaldoAnteriorClick();
    void rb_DataClick();
    void rb_ValorClick();
    void IdiomaClick(const QString &idioma);
    // One key typed into the backup-folder box.
    void edt_LocalBackupKeyPress(QChar tecla);

    void VerificaUltimaConfiguracaoSalva();
    void VerificaConfiguracaoAtual();

    // --- window state ------------------------------------------------------------
    QString FiltrosAtuais;
    QString IdiomaEscolhido;
    // Flag characters that start at 'N' for each newly built window.
    QChar VoltouImagemPadrao = u'N';
    QChar IncluiuImagem = u'N';
    QString ArquivoImagem;
    // Read-only view of the keys the tracker has collected so far, so a partly typed code can be
    // checked from outside.
    QString CodigoDigitado() const { return m_codigos.digitado(); }

    // --- components -----------------------------------------------------------------
    QPushButton *sbt_ConfiguracaoGravar;
    QPushButton *sbt_VerificaUltimaConfiguracaoSalva;
    QPushButton *sbt_ConfiguracaoSair;
    QGroupBox *GroupBox6;
    QLabel *lbl_NomeGestorEmpresa;
    QLineEdit *edt_Nome;
    QLabel *lbl_LogoTipoOuLogoMarca;
    QLabel *lbl_AlturaLargura;
    QLabel *lbl_TiposImagem;
    QPushButton *btn_IncluirLogoMarca;
    QPushButton *btn_VoltaUltimaImagemSalva;
    QPushButton *btn_VoltaImagemPadrao;
    QLabel *img_LogoMarca;
    QGroupBox *gb_EmailUsuario;
    QLabel *lbl_EmailUsuario1;
    QLabel *lbl_EmailUsuario4;
    QLabel *Label6;
    QLineEdit *edt_EmailUsuario;
    QGroupBox *gb_ConfiguracoesMovimentoPeriodoConsulta;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label5;
    QRadioButton *rb_DataMovimento;
    QRadioButton *rb_DataEfetivacao;
    QRadioButton *rb_ValorPrevisto;
    QRadioButton *rb_ValorRealizado;
    QLabel *lbl_Apos1;
    QLabel *lbl_Apos2;
    QLabel *lbl_Apos3;
    QLabel *lbl_Apos4;
    QLabel *lbl_Apos5;
    QRadioButton *rb_VoltarConfiguracaoMovimentoEfetivacaoPrevistoRealizado;
    QRadioButton *rb_ManterConfiguracaoMovimentoEfetivacaoPrevistoRealizado;
    QRadioButton *rb_VoltarConfiguracaoConsiderarFiltros;
    QRadioButton *rb_ManterConfiguracaoConsiderarFiltros;
    QRadioButton *rb_VoltarConfiguracaoComSaldoAnterior;
    QRadioButton *rb_ManterConfiguracaoComSaldoAnterior;
    QRadioButton *rb_VoltarConfiguracaoDebCred;
    QRadioButton *rb_ManterConfiguracaoDebCred;
    QRadioButton *rb_VoltarConfiguracaoBaixar;
    QRadioButton *rb_ManterConfiguracaoBaixar;
    QGroupBox *gb_ConsiderarFiltro;
    QCheckBox *chb_PeriodoAnterior;
    QCheckBox *chb_PeriodoAtual;
    QCheckBox *chb_ComSaldoAnterior;
    QCheckBox *chb_Baixados;
    QCheckBox *chb_NaoBaixados;
    QCheckBox *chb_Credito;
    QCheckBox *chb_Debito;
    QCheckBox *chb_ConsiderarNaoBaixadosNoSaldoAnterior;
    QCheckBox *chb_ConsiderarNaoBaixadosNoSaldoAtual;
    QLabel *lbl_DefineDebitoCredito;
    QLabel *lbl_MovimentoDebitoCredito;
    QComboBox *cbo_MovimentoDebCre;
    QLabel *lbl_DefineBaixaSimNao;
    QLabel *lbl_BaixadoSimNao;
    QComboBox *cbo_BaixadoSimNao;
    QGroupBox *gb_LocalBackup;
    QLineEdit *edt_LocalBackup;
    QToolButton *sbt_ProcuraLocalBackup;
    QGroupBox *gb_Idioma;
    QToolButton *sbt_IdiomaPortugues;
    QToolButton *sbt_IdiomaIngles;
    QToolButton *sbt_IdiomaEspanhol;
    QToolButton *sbt_IdiomaFrances;
    QToolButton *sbt_IdiomaItaliano;
    QLabel *lbl_IdiomaPortugues;
    QLabel *lbl_IdiomaIngles;
    QLabel *lbl_IdiomaEspanhol;
    QLabel *lbl_IdiomaFrances;
    QLabel *lbl_IdiomaItaliano;

    // The control of a FILTROS position (1 to 25); none for 20 and 23.
    QAbstractButton *controle(int posicao) const;

public slots:
    // Escape in a QDialog calls reject, so this override also covers leaving the dialog that way.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    // Installed on other widgets, an event filter sees their events before those widgets do, which
    // is how typed keys can reach edt_LocalBackupKeyPress.
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void criaComponentes();
    void ligaRegras();
    void marca(QAbstractButton *controle, bool marcado);
    void mantemUmMarcado(QAbstractButton *clicado, QAbstractButton *outro);
    void mostraLogo(const QByteArray &jpeg, const QString &dica);
    void mostraIdiomas();
    // Returns an int, which the handlers read to tell the user's answer apart. The optional suffix
    // is appended to the text for the current language.
    int mensagem(const TextoIdiomas &texto, int tipo, const QString &sufixo = QString());
    void executaCodigo(Configuracoes::CodigosManutencao::Acao acao);

    // Has 26 slots so that positions 1 to 25 index the array directly and slot 0 is unused. The
    // braces start every entry as null, so positions without a control stay null.
    QAbstractButton *m_posicoes[26] = {};
    // One label for each of the five language buttons, in the same order as the buttons.
    QLabel *m_rotulosIdioma[5] = {};
    // Holds the picture bytes chosen in this session, kept apart from the stored logo so that the
    // picture can be reverted.
    QByteArray m_imagemEscolhida;
    Configuracoes::CodigosManutencao m_codigos;
    bool m_mostrada = false;
};

// A global pointer to the dialog for code outside this class to use.
extern TfrmConfiguracoes *frmConfiguracoes;
