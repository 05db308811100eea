#pragma once

#include <QLocale>
#include <QString>

class ClientDataSet;
class TdmPrincipal;

// Brings the database the program connected to up to the program's
// version: adds the tables and columns later versions introduced, converts
// the old categories table, fills the defaults of the settings row, loads
// the built-in logo and chooses the language of a new database.
//
// Every step checks its own effect in the catalogue before it acts, so an
// upgrade that was cut short completes at the next start, and the version
// is stamped last, only after every step succeeded: a refused statement or
// store stops the upgrade with the database's own text in lastError().
class SchemaUpgrade
{
public:
    SchemaUpgrade(TdmPrincipal *dm, QLocale::Language systemLanguage);

    // Runs the whole upgrade; false with lastError() when a statement failed.
    bool run();
    QString lastError() const { return m_error; }

    // RESERVA rewritten to carry the given version, keeping characters 1 to
    // 11 and 19 to 21; a text of 2 to 10 characters is left as it is.
    static QString reservaComVersao(const QString &reserva, const QString &versao);
    // Language code of a new database from the system's language.
    static QString idiomaDoSistema(QLocale::Language language);

    // For tests: make the upgrade stop as if cut short after that many
    // statements (-1: never), and read how many statements the last run made.
    static void setInterruptAfter(int statements) { s_interruptAfter = statements; }
    static int statementsRun() { return s_statementsRun; }
    // For tests: make catalogue probes fail as if the catalogue could not
    // be read, after that many answered (-1: never); and how many the last
    // run made.
    static void setProbeFailureAfter(int probes) { s_probeFailureAfter = probes; }
    static int probesRun() { return s_probesRun; }

private:
    // The stored version is the given one or older (a database never
    // stamped counts as older than every version): the steps of the
    // versions after it are still to run.
    bool storedVersionAtMost(const QString &limit) const { return m_versao <= limit; }
    bool addColumn(const QString &table, const QString &column, const QString &type, bool *added = nullptr);
    bool exec(const QString &sql, const QList<QVariant> &values = {});
    // Posts and applies the dataset's row; a refusal is cancelled and ends
    // the upgrade with the database's own text (start-up tells the user).
    bool store(ClientDataSet *cds);
    // Catalogue probes. One that gets no answer reads as "missing" to its
    // caller but is kept: no statement runs after it and run() fails.
    bool hasColumn(const QString &table, const QString &column = QString());
    bool hasConstraint(const QString &name);
    bool tableHasRows(const QString &table);
    bool probeAnswered(bool answered, const QString &error);

    bool readVersion();
    bool settingsColumns();
    bool versionedSettingsColumns();
    bool settingsDefaults();
    bool categories();
    bool subcategories();
    bool receipts();
    bool images();
    bool builtInLogo();
    bool logoPath();
    bool language();
    bool stampVersion();

    static inline int s_interruptAfter = -1;
    static inline int s_statementsRun = 0;
    static inline int s_probeFailureAfter = -1;
    static inline int s_probesRun = 0;

    TdmPrincipal *m_dm;
    QLocale::Language m_systemLanguage;
    QString m_versao;
    QString m_error;
    QString m_probeError;
};
