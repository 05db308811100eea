#pragma once

#include "core/datas.h"
#include "platform/clientdataset.h"
#include "platform/inifile.h"

#include <QDate>
#include <QLocale>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QDateTime;
class QImage;
class ProtectedFile;

// The data module: the program's one database connection and every dataset
// that more than one window uses. Windows set the statements and parameters
// of these datasets, open and close them; nothing else opens a connection.
class TdmPrincipal : public QObject
{
    Q_OBJECT

public:
    // How start-up finds its surroundings; tests replace the defaults.
    struct Options
    {
        Options();
        QString connectionFile;             // read from the current folder
        QString programFolder;              // empty: the executable's folder
        QLocale::Language systemLanguage;   // chooses a new database's language
    };

    // Shows a message to the user: title, text, message-box type; returns
    // the button pressed. Start-up wires it to the program's message box.
    using MessageSink = std::function<int(const QString &title, const QString &text, int type)>;

    explicit TdmPrincipal(QObject *parent = nullptr);
    ~TdmPrincipal() override;

    void setMessageSink(MessageSink sink) { m_messageSink = std::move(sink); }
    int mostraMensagem(const QString &title, const QString &text, int type = 64) const;

    // Loads the data module: before-connect, connect, after-connect (the
    // schema upgrade) and the module's create handler. Returns false after
    // telling the user once when the program cannot go on.
    bool create();
    bool create(const Options &options);

    // The database the connection file's Database names: a server's
    // "host:path" and an absolute path as they are, a relative path taken
    // from the program folder (the folder that holds krv), so a copied
    // program folder uses its own database whatever the working folder.
    static QString caminhoBanco(const QString &database, const QString &programFolder);

    // The page cache every database the program opens asks the engine for
    // (pages of 8 KiB); the build stores the same in the shipped database.
    static constexpr int PaginasCache = KRV_PAGINAS_CACHE;

    QString connectionName() const { return m_connectionName; }
    QSqlDatabase database() const;
    bool isConnected() const;

    // --- start-up handlers --------------------------------------------------
    void SQLConnectionPrincipalBeforeConnect();
    bool SQLConnectionPrincipalAfterConnect();
    bool DataModuleCreate();

    // --- catalogue probe and DDL ------------------------------------------
    // Mode "0": probe whether the table (and column, when given) exists and
    // set ExisteCampo to 'S' or 'N'. Any other mode: run the statement.
    // Returns false (with lastError) when the database refused it; a probe
    // the catalogue could not answer leaves ExisteCampo empty (QChar()),
    // never 'N'.
    bool Verifica(const QString &mode, const QString &table, const QString &statement,
                  const QString &column = QString());
    // Whether the table (and the column, when given) or the constraint
    // exists, in exists. False with lastError() when the catalogue could
    // not be read: that is no answer, not "missing".
    bool existeCampo(const QString &table, const QString &column, bool &exists);
    bool existeConstraint(const QString &name, bool &exists);
    bool ExecutaDireto(const QString &statement, const QList<QVariant> &values = {});
    QChar ExisteCampo = QLatin1Char('N');
    QString lastError() const { return m_lastError; }

    // --- saving -----------------------------------------------------------
    // The one save convention: post the row and apply it at once with no
    // tolerated error. A refused apply is cancelled and the user is told,
    // in the current language, with the database's own error text.
    bool Grava(ClientDataSet *dataSet);
    // Tells the user, in the current language, that a change was refused,
    // followed by the reason (the database's own text).
    void avisaGravacaoRecusada(const QString &motivo) const;

    // --- chains -----------------------------------------------------------
    ClientDataSet *cds_ContaCadastra;
    ClientDataSet *cds_CategoriaCadastra;
    ClientDataSet *cds_SubCategoriaCadastra;
    ClientDataSet *cds_MovimentoCadastra;
    ClientDataSet *cds_MovimentoConsulta;
    ClientDataSet *cds_Pesquisa;
    ClientDataSet *cds_Parametros;
    ClientDataSet *cds_SaldoContas;
    ClientDataSet *cds_TodoMovimentoCadastrado;
    ClientDataSet *cds_Resumos;
    ClientDataSet *cds_ReciboCadastro;
    ClientDataSet *cds_ImportacaoOFX;
    ClientDataSet *cds_CorrigeSequencial;

    // --- single read-only queries -------------------------------------------
    std::unique_ptr<SingleQuery> qry_ContaMovimentoPesquisa;
    std::unique_ptr<SingleQuery> qry_CategoriaMovimentoPesquisa;
    std::unique_ptr<SingleQuery> qry_SubCategoriaMovimentoPesquisa;
    std::unique_ptr<SingleQuery> qry_MovimentoSaldoAnterior;
    std::unique_ptr<SingleQuery> qry_SaldoAnteriorPrevistoOuRealizado;
    std::unique_ptr<SingleQuery> qry_Sequencial;
    std::unique_ptr<SingleQuery> qry_VersaoSiste;
    std::unique_ptr<SingleQuery> qry_UltimoRecibo;
    std::unique_ptr<SingleQuery> qry_ReciboImpressao;
    std::unique_ptr<SingleQuery> qry_MovimentoExclusao;

    // Scratch text: the last report footer; the duplicate dialog's cancel mark.
    QString TextoTemporario;

    // The entry statements name no picture column: a listing fetches none
    // of them with its rows, and the image window and the printouts read a
    // picture of an entry by its MOV_SEQUE when they ask cds_ for it.
    static const char *SqlMovimentoCadastra;
    static const char *SqlMovimentoConsulta;
    // What follows SqlMovimentoConsulta in the listing of
    // cds_MovimentoConsulta: the accounts :CODINI to :CODFIM and the
    // movement dates :DATINI to :DATFIM, in movement-date order (sorted by
    // the database after reading the period, not by walking the date index
    // row by row).
    static const char *SqlMovimentoConsultaPeriodo;
    // The entry form's listing: SqlMovimentoCadastra up to its FROM
    // (SqlMovimentoCadastraColunas) followed by this, for the account
    // :CODCON from the movement date :DATINI on, in movement-date order.
    static const char *SqlMovimentoCadastraColunas;
    static const char *SqlMovimentoCadastraConta;
    static const char *SqlSequencial;
    // Binds the account and the start date of the entry form's listing.
    static void bindEntryFormAccount(ClientDataSet *cds, int conta, const QDate &dataInicial);
    // Binds the accounts and the period of the listing statement.
    static void bindListingPeriod(ClientDataSet *cds, int contaInicial, int contaFinal, const QDate &dataInicial,
                                  const QDate &dataFinal);

    // === shared helpers (core/dmprincipal_helpers.cpp) =====================
    // Small routines every window calls through the data module.

    // Instalment dates: forward to the program-wide counters of core/datas.h.
    void DataMovimentoParcela(const QString &dia, const QString &mes);
    void DataEfetivacaoParcela(const QString &dia, const QString &mes);
    void Bissexto(SerieParcela serie);

    // Stores one counter of the settings row (SEQ_MOVIMENTO or SEQ_RECIBO):
    // edit, set, post, apply. A refused store is cancelled, the user is told,
    // the settings row is read again (so the next number is taken from what
    // is stored) and false comes back: the caller must not save the entry or
    // receipt that needed the number.
    bool GravaSequencial(const QString &campo, qint64 valor);

    // After deletions (ExcluiuMovimento "S"): lowers SEQ_MOVIMENTO to the
    // highest MOV_SEQUE left, never raises it; then ExcluiuMovimento := "N".
    // False when the highest number could not be read (the flag stays "S")
    // or the lowered counter could not be stored.
    bool AjustaSequencialMovimento();

    // The footer line of every report, also left in TextoTemporario.
    QString RODAPERELATORIO();
    QString RODAPERELATORIO(const QDateTime &agora);
    // The maker's web address the footer shows while MOSTRASITE is 'S'.
    // Start-up sets it from the installation settings.
    QString SiteFabricante;

    // The report logo: the user's logo (IMAGUSU) when stored, else the
    // built-in one (IMAGKRV). No picture, or one that does not decode,
    // gives a null image.
    QImage RecuperaImagemParaRelatorio();

    // Sets ImagemExcel to the logo file spreadsheet exports place: the
    // user's logo file while a user logo is stored and its file is there,
    // else the built-in logo file; empty when neither is a readable picture.
    QString RecuperaImagemParaExcel();

    // Shows or hides the main window's user-messages button by ESCONDEBOTOES
    // ('S' hides) and has the main window lay out its button bar again
    // through the registered layout. Returns whether the button is hidden.
    using LayoutBotoes = std::function<void(bool escondeMensagens)>;
    void setLayoutBotoes(LayoutBotoes layout) { m_layoutBotoes = std::move(layout); }
    bool EscondeMostraBotoes();

    // === end of shared helpers ==============================================

private:
    void createChains();
    ClientDataSet *chain(const QString &role, ClientDataSet::UpdateMode mode, const QString &sql,
                         const QList<FieldDef> &fields, const QString &table = QString());
    bool prepareLockFolder();
    bool connectDatabase(const IniSection &params);
    // The page cache the engine gives the open connection's database; -1
    // when it cannot be read.
    static int paginasCacheEmUso(const QSqlDatabase &db);
    void connectFailed(const QString &detail);

    QString m_connectionName;
    Options m_options;
    MessageSink m_messageSink;
    QString m_lastError;
    bool m_connectMessageShown = false;
    LayoutBotoes m_layoutBotoes;
    // No saved file replaces the open database while it is connected.
    std::unique_ptr<ProtectedFile> m_bancoProtegido;
};

extern TdmPrincipal *dmPrincipal;

// Program-wide state of the shared helpers.
// "S" after entries were deleted, until AjustaSequencialMovimento has run.
extern QString ExcluiuMovimento;
// The logo file spreadsheet exports place; empty when there is none.
extern QString ImagemExcel;
