#pragma once

#include "core/dmprincipal.h"
#include "tests/support/dmfixture.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <memory>

// A connected, upgraded data module on a fresh copy of the shipped database.
// The database's folder is the program folder and the current folder; the
// messages the module shows are recorded instead of shown.
class ModuloDados
{
public:
    struct Mensagem
    {
        QString titulo;
        QString texto;
        int tipo;
    };

    ~ModuloDados()
    {
        dm.reset();
        if (QSqlDatabase::contains(QStringLiteral("outra"))) {
            QSqlDatabase::database(QStringLiteral("outra"), false).close();
            QSqlDatabase::removeDatabase(QStringLiteral("outra"));
        }
        QDir::setCurrent(m_anterior);
    }

    // logo: bytes of the built-in logo file placed beside the program before
    // start-up (none when null).
    bool cria(const QByteArray &logo = QByteArray())
    {
        if (!banco.isValid() || banco.writeConnectionFile(pasta()).isEmpty())
            return false;
        if (!logo.isNull()) {
            QFile f(arquivoLogo());
            if (!f.open(QIODevice::WriteOnly) || f.write(logo) != logo.size())
                return false;
        }
        m_anterior = QDir::currentPath();
        QDir::setCurrent(pasta());
        return inicia();
    }

    // Ends the data module and starts it again on the same database, as the
    // next start of the program would.
    bool reinicia()
    {
        dm.reset();
        return inicia();
    }

    bool inicia()
    {
        bool ok = false;
        dm = startDataModule(pasta(), [this](const QString &titulo, const QString &texto, int tipo) {
            mensagens.append({titulo, texto, tipo});
            return 1;
        }, QLocale::Portuguese, &ok);
        return ok;
    }

    QString pasta() const { return banco.folder() + QLatin1Char('/'); }
    QString arquivoLogo() const { return pasta() + QStringLiteral("LogoKrvOficial.JPG"); }

    // A second connection to the same file, as another program would hold.
    QSqlDatabase outra()
    {
        if (QSqlDatabase::contains(QStringLiteral("outra")))
            return QSqlDatabase::database(QStringLiteral("outra"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("outra"));
        db.setDatabaseName(banco.path());
        db.setUserName(QStringLiteral("SYSDBA"));
        db.setPassword(QStringLiteral("masterkey"));
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        if (!db.open())
            qWarning("second connection: %s", qPrintable(db.lastError().text()));
        return db;
    }

    // Runs a statement on the second connection; false on a database error.
    bool executa(const QString &sql, const QList<QVariant> &valores = {})
    {
        QSqlQuery q(outra());
        if (!q.prepare(sql)) {
            qWarning("%s", qPrintable(q.lastError().text()));
            return false;
        }
        for (int i = 0; i < valores.size(); ++i)
            q.bindValue(i, valores.at(i));
        if (!q.exec()) {
            qWarning("%s", qPrintable(q.lastError().text()));
            return false;
        }
        return true;
    }

    // One value of the stored settings row, read on the second connection.
    QVariant armazenado(const QString &coluna)
    {
        QSqlQuery q(outra());
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!q.exec(QStringLiteral("select %1 from PARAMETROS").arg(coluna)) || !q.next())
            return QVariant();
        const QVariant v = q.value(0);
        q.finish();
        return v;
    }

    TestDatabase banco;
    std::unique_ptr<TdmPrincipal> dm;
    QList<Mensagem> mensagens;

private:
    QString m_anterior;
};
