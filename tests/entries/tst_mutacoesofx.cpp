// The OFX reader on damaged files: thousands of seeded mutations of each
// sample (bytes flipped, the file cut, spans dropped or repeated) and the
// inputs the fuzzer kept. Whatever the bytes, the reader comes back with
// rows or with a failing line inside the file, never crashes, and never
// lists more rows than the file has transactions (memo or name tags), nor
// a row the list could not hold.

#include "ofxteste.h"

#include "entries/leitorofx.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>

using namespace OfxTeste;
using LeitorOFX::Leitura;

namespace {

int linhasDoArquivo(const QByteArray &b)
{
    int n = 1;
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (b.at(i) == '\r') {
            if (i + 1 < b.size() && b.at(i + 1) == '\n')
                ++i;
            ++n;
        } else if (b.at(i) == '\n') {
            ++n;
        }
    }
    return n;
}

QByteArray muta(const QByteArray &original, QRandomGenerator &g)
{
    QByteArray b = original;
    const int passos = 1 + int(g.bounded(4));
    for (int p = 0; p < passos && !b.isEmpty(); ++p) {
        const int n = int(b.size());
        const int i = int(g.bounded(n));
        switch (g.bounded(6)) {
        case 0:  // a bit flipped
            b[i] = char(b.at(i) ^ (1 << g.bounded(8)));
            break;
        case 1:  // a byte replaced by one that matters to the reader
            b[i] = "<>/\r\n-.,&;0 \x80\xC3"[g.bounded(15)];
            break;
        case 2:  // the file cut
            b.truncate(i);
            break;
        case 3:  // a span dropped
            b.remove(i, int(g.bounded(qMax(1, n - i))) % 64 + 1);
            break;
        case 4: {  // a span repeated
            const QByteArray trecho = b.mid(i, int(g.bounded(200)) + 1);
            b.insert(i, trecho.repeated(1 + int(g.bounded(3))));
            break;
        }
        default:  // a span of one sample line pasted elsewhere
            b.insert(int(g.bounded(n)), b.mid(i, int(g.bounded(40)) + 1));
            break;
        }
    }
    return b;
}

// What any reading of those bytes must satisfy; empty when it does.
QString confere(const QByteArray &b)
{
    const Leitura r = LeitorOFX::Le(b);
    if (!r.ok()) {
        if (!r.transacoes.isEmpty())
            return QStringLiteral("rows with a failure");
        if (r.falha == Leitura::Falha::Linha && (r.linha < 1 || r.linha > linhasDoArquivo(b)))
            return QStringLiteral("line %1 outside the file's %2").arg(r.linha).arg(linhasDoArquivo(b));
        return QString();
    }
    const qsizetype transacoes = b.count("<MEMO>") + b.count("<NAME>");
    if (r.transacoes.size() > transacoes)
        return QStringLiteral("%1 rows for %2 transactions").arg(r.transacoes.size()).arg(transacoes);
    for (const LeitorOFX::Transacao &t : r.transacoes) {
        if (!t.data.isValid() || t.memo.isEmpty() || t.memo.size() > LeitorOFX::CaracteresMemo
            || t.valor.cents() < 0 || (t.debitoCredito != QLatin1String("D") && t.debitoCredito != QLatin1String("C")))
            return QStringLiteral("row not fit for the list: ") + linha(t);
    }
    return QString();
}

} // namespace

class TestMutacoesOFX : public QObject
{
    Q_OBJECT

private slots:
    void mutacoes_data()
    {
        QTest::addColumn<QString>("arquivo");
        const QStringList amostras = QDir(amostra(QString())).entryList({QStringLiteral("*.ofx")}, QDir::Files);
        QVERIFY(amostras.size() >= 10);
        for (const QString &a : amostras)
            QTest::newRow(qPrintable(a)) << a;
    }
    void mutacoes()
    {
        QFETCH(QString, arquivo);
        const QByteArray original = bytes(arquivo);
        QVERIFY(!original.isEmpty());
        // One seed per sample: a failure shows again on the next run.
        QRandomGenerator g(qHash(arquivo));
        for (int i = 0; i < 5000; ++i) {
            const QByteArray b = muta(original, g);
            const QString falha = confere(b);
            if (!falha.isEmpty())
                QFAIL(qPrintable(QStringLiteral("mutation %1: %2\n%3").arg(i).arg(falha,
                                                                                   QString::fromLatin1(b.toBase64()))));
        }
    }

    // The inputs the fuzzer kept (crashes found and fixed, and its corpus).
    void achadosDoFuzzer()
    {
        const QDir pasta(amostra(QStringLiteral("fuzz")));
        const QStringList achados = pasta.entryList(QDir::Files);
        for (const QString &a : achados) {
            QFile f(pasta.filePath(a));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString falha = confere(f.readAll());
            QVERIFY2(falha.isEmpty(), qPrintable(a + QStringLiteral(": ") + falha));
        }
    }
};

QTEST_GUILESS_MAIN(TestMutacoesOFX)
#include "tst_mutacoesofx.moc"
