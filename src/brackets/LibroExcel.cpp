#include "brackets/LibroExcel.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QXmlStreamReader>

#include <freexl.h>
#include <quazip.h>
#include <quazipfile.h>

#include <algorithm>
#include <limits>

namespace zeplar {

namespace {

// The used range of a sheet and the cells it holds, by column and row (from 0).
struct Hoja {
    qint32 primeraFila = 0;
    qint32 ultimaFila = -1;
    qint32 primeraColumna = 0;
    QHash<qint32, QMap<qint32, QString>> columnas;

    qint32 Filas() const { return ultimaFila < primeraFila ? 0 : ultimaFila - primeraFila + 1; }

    void Poner(qint32 fila, qint32 columna, const QString& texto) { columnas[columna].insert(fila, texto); }

    // The range of the cells, for a sheet that does not declare its own.
    void RangoDeCeldas()
    {
        if (columnas.isEmpty())
            return;
        primeraFila = std::numeric_limits<qint32>::max();
        ultimaFila = -1;
        primeraColumna = std::numeric_limits<qint32>::max();
        for (auto columna = columnas.cbegin(); columna != columnas.cend(); ++columna) {
            if (columna.value().isEmpty())
                continue;
            primeraColumna = std::min(primeraColumna, columna.key());
            primeraFila = std::min(primeraFila, columna.value().firstKey());
            ultimaFila = std::max(ultimaFila, columna.value().lastKey());
        }
    }

    QStringList PrimeraColumna() const
    {
        const QMap<qint32, QString> celdas = columnas.value(primeraColumna);
        QStringList textos;
        for (qint32 fila = primeraFila; fila <= ultimaFila; ++fila)
            textos.append(celdas.value(fila));
        return textos;
    }
};

// A number as its plain text: 12, 3.5, no exponent noise of the binary form.
QString TextoNumero(double numero)
{
    return QString::number(numero, 'g', 15);
}

} // namespace

ErrorLibro::ErrorLibro(const QString& ruta, FalloLibro fallo, const QString& detalle)
    : std::runtime_error((ruta + QStringLiteral(": ") + detalle).toStdString()), ruta_(ruta), fallo_(fallo),
      detalle_(detalle)
{
}

// What each kind of file says of its sheets.
class LibroExcel::Formato {
public:
    explicit Formato(const QString& ruta) : ruta_(ruta) {}
    virtual ~Formato() = default;
    virtual QStringList Hojas() const = 0;
    virtual qsizetype HojaActiva() const = 0;
    virtual Hoja Leer(qsizetype indice) = 0;

protected:
    [[noreturn]] void Fallar(FalloLibro fallo, const QString& detalle = {}) const
    {
        throw ErrorLibro(ruta_, fallo, detalle);
    }

    QString ruta_;
};

namespace {

// An .xlsx package: the workbook part named by the package's relationships, its
// sheets in order with their parts, the active tab and the shared texts.
class FormatoXlsx : public LibroExcel::Formato {
public:
    explicit FormatoXlsx(const QString& ruta) : Formato(ruta), zip_(ruta)
    {
        if (!zip_.open(QuaZip::mdUnzip))
            Fallar(FalloLibro::Danado, QStringLiteral("zip %1").arg(zip_.getZipError()));
        const QString cuaderno = Destino(QString(), Relaciones(QStringLiteral("_rels/.rels")), QStringLiteral("/officeDocument"));
        if (cuaderno.isEmpty() || !zip_.setCurrentFile(cuaderno))
            Fallar(FalloLibro::NoEsLibro);
        const QString carpeta = cuaderno.left(cuaderno.lastIndexOf(QLatin1Char('/')) + 1);
        const QString nombre = cuaderno.mid(carpeta.size());
        const QList<Relacion> relaciones = Relaciones(carpeta + QStringLiteral("_rels/") + nombre + QStringLiteral(".rels"));
        LeerCuaderno(cuaderno, carpeta, relaciones);
        const QString compartidos = Destino(carpeta, relaciones, QStringLiteral("/sharedStrings"));
        if (!compartidos.isEmpty())
            LeerCompartidos(compartidos);
    }

    QStringList Hojas() const override { return nombres_; }
    qsizetype HojaActiva() const override { return activa_; }

    Hoja Leer(qsizetype indice) override
    {
        QXmlStreamReader xml;
        QuaZipFile archivo(&zip_);
        Abrir(partes_.at(indice), archivo, xml);
        Hoja hoja;
        bool conRango = false;
        qint32 fila = -1;
        qint32 columna = -1;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes atributos = xml.attributes();
            if (xml.name() == u"dimension") {
                conRango = Rango(atributos.value(QLatin1String("ref")).toString(), hoja);
            } else if (xml.name() == u"row") {
                bool numero = false;
                const qint32 r = atributos.value(QLatin1String("r")).toInt(&numero);
                fila = numero && r > 0 ? r - 1 : fila + 1;
                columna = -1;
            } else if (xml.name() == u"c") {
                ++columna;
                Celda(atributos.value(QLatin1String("r")).toString(), fila, columna);
                const QString texto = Valor(xml, atributos.value(QLatin1String("t")).toString());
                if (!texto.isEmpty() && fila >= 0)
                    hoja.Poner(fila, columna, texto);
            }
        }
        Terminar(xml, archivo);
        if (!conRango)
            hoja.RangoDeCeldas();
        return hoja;
    }

private:
    struct Relacion {
        QString id;
        QString tipo;
        QString destino;
    };

    void Abrir(const QString& parte, QuaZipFile& archivo, QXmlStreamReader& xml)
    {
        if (!zip_.setCurrentFile(parte))
            Fallar(FalloLibro::Danado, parte);
        archivo.setZip(&zip_);
        if (!archivo.open(QIODevice::ReadOnly))
            Fallar(FalloLibro::Danado, parte);
        xml.setDevice(&archivo);
    }

    void Terminar(QXmlStreamReader& xml, QuaZipFile& archivo)
    {
        const bool fallo = xml.hasError();
        const QString detalle = archivo.getActualFileName() + QLatin1Char(' ') + xml.errorString();
        archivo.close();
        if (fallo || archivo.getZipError() != UNZ_OK)
            Fallar(FalloLibro::Danado, detalle);
    }

    QList<Relacion> Relaciones(const QString& parte)
    {
        QList<Relacion> relaciones;
        if (!zip_.setCurrentFile(parte))
            return relaciones;
        QXmlStreamReader xml;
        QuaZipFile archivo(&zip_);
        Abrir(parte, archivo, xml);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship") {
                const QXmlStreamAttributes atributos = xml.attributes();
                relaciones.append({atributos.value(QLatin1String("Id")).toString(),
                                   atributos.value(QLatin1String("Type")).toString(),
                                   atributos.value(QLatin1String("Target")).toString()});
            }
        }
        Terminar(xml, archivo);
        return relaciones;
    }

    // A relationship's part: absolute targets from the package's root, the others
    // from the folder of the part that names them.
    static QString Parte(const QString& carpeta, const QString& destino)
    {
        return destino.startsWith(QLatin1Char('/')) ? destino.mid(1) : carpeta + destino;
    }

    static QString Destino(const QString& carpeta, const QList<Relacion>& relaciones, const QString& tipo)
    {
        for (const Relacion& relacion : relaciones)
            if (relacion.tipo.endsWith(tipo))
                return Parte(carpeta, relacion.destino);
        return {};
    }

    void LeerCuaderno(const QString& parte, const QString& carpeta, const QList<Relacion>& relaciones)
    {
        QXmlStreamReader xml;
        QuaZipFile archivo(&zip_);
        Abrir(parte, archivo, xml);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes atributos = xml.attributes();
            if (xml.name() == u"workbookView") {
                activa_ = atributos.value(QLatin1String("activeTab")).toInt();
            } else if (xml.name() == u"sheet") {
                QString id;
                for (const QXmlStreamAttribute& atributo : atributos)
                    if (atributo.name() == u"id")
                        id = atributo.value().toString();
                const auto relacion = std::find_if(relaciones.cbegin(), relaciones.cend(),
                                                   [&id](const Relacion& r) { return r.id == id; });
                nombres_.append(atributos.value(QLatin1String("name")).toString());
                partes_.append(relacion == relaciones.cend() ? QString() : Parte(carpeta, relacion->destino));
            }
        }
        Terminar(xml, archivo);
        if (nombres_.isEmpty())
            Fallar(FalloLibro::NoEsLibro);
        if (activa_ < 0 || activa_ >= nombres_.size())
            activa_ = 0;
    }

    void LeerCompartidos(const QString& parte)
    {
        QXmlStreamReader xml;
        QuaZipFile archivo(&zip_);
        Abrir(parte, archivo, xml);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si")
                compartidos_.append(Texto(xml));
        }
        Terminar(xml, archivo);
    }

    // The text of a string item (<si> or <is>): its <t> and the <t> of its runs,
    // without the phonetic guides.
    static QString Texto(QXmlStreamReader& xml)
    {
        QString texto;
        int nivel = 1;
        while (nivel > 0 && !xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement()) {
                --nivel;
            } else if (xml.isStartElement()) {
                if (xml.name() == u"t")
                    texto += xml.readElementText();
                else if (xml.name() == u"rPh")
                    xml.skipCurrentElement();
                else
                    ++nivel;
            }
        }
        return texto;
    }

    QString Valor(QXmlStreamReader& xml, const QString& tipo)
    {
        QString valor;
        QString enLinea;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"v")
                valor = xml.readElementText();
            else if (xml.name() == u"is")
                enLinea = Texto(xml);
            else
                xml.skipCurrentElement();
        }
        if (tipo == u"inlineStr")
            return enLinea;
        if (tipo == u"s") {
            bool numero = false;
            const int indice = valor.trimmed().toInt(&numero);
            if (!numero || indice < 0 || indice >= compartidos_.size())
                Fallar(FalloLibro::TextoCompartido, valor);
            return compartidos_.at(indice);
        }
        if (tipo == u"b")
            return valor.trimmed() == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        if (tipo.isEmpty() || tipo == u"n") {
            bool numero = false;
            const double cifra = valor.trimmed().toDouble(&numero);
            return numero ? TextoNumero(cifra) : valor;
        }
        return valor;
    }

    // A reference such as "B12" (column 1, row 11); the places stay as they are
    // where it says nothing.
    static bool Celda(const QString& referencia, qint32& fila, qint32& columna)
    {
        qint32 c = 0;
        qsizetype i = 0;
        while (i < referencia.size() && referencia.at(i).isLetter()) {
            c = c * 26 + (referencia.at(i).toUpper().unicode() - u'A' + 1);
            if (c > 1 << 20)
                return false;
            ++i;
        }
        bool numero = false;
        const qint32 f = referencia.mid(i).toInt(&numero);
        if (i == 0 || !numero || f < 1)
            return false;
        columna = c - 1;
        fila = f - 1;
        return true;
    }

    static bool Rango(const QString& referencia, Hoja& hoja)
    {
        const QStringList extremos = referencia.split(QLatin1Char(':'));
        qint32 f1 = 0, c1 = 0;
        if (!Celda(extremos.first(), f1, c1))
            return false;
        qint32 f2 = f1, c2 = c1;
        if (extremos.size() > 1 && !Celda(extremos.at(1), f2, c2))
            return false;
        hoja.primeraFila = std::min(f1, f2);
        hoja.ultimaFila = std::max(f1, f2);
        hoja.primeraColumna = std::min(c1, c2);
        return true;
    }

    QuaZip zip_;
    QStringList nombres_;
    QStringList partes_;
    qsizetype activa_ = 0;
    QStringList compartidos_;
};

// An .xls workbook through FreeXL.
class FormatoXls : public LibroExcel::Formato {
public:
    explicit FormatoXls(const QString& ruta) : Formato(ruta)
    {
        const int resultado = freexl_open(QFile::encodeName(ruta).constData(), &libro_);
        if (resultado != FREEXL_OK) {
            libro_ = nullptr;
            Fallar(resultado == FREEXL_FILE_NOT_FOUND             ? FalloLibro::NoSeAbre
                   : resultado == FREEXL_BIFF_WORKBOOK_NOT_FOUND ? FalloLibro::NoEsLibro
                                                                  : FalloLibro::Danado,
                   Detalle(resultado));
        }
        unsigned int hojas = 0;
        Comprobar(freexl_get_info(libro_, FREEXL_BIFF_SHEET_COUNT, &hojas));
        for (unsigned short i = 0; i < hojas; ++i) {
            const char* nombre = nullptr;
            Comprobar(freexl_get_worksheet_name(libro_, i, &nombre));
            nombres_.append(QString::fromUtf8(nombre));
        }
        if (nombres_.isEmpty())
            Fallar(FalloLibro::NoEsLibro);
    }
    ~FormatoXls() override
    {
        if (libro_)
            freexl_close(libro_);
    }

    QStringList Hojas() const override { return nombres_; }
    qsizetype HojaActiva() const override { return 0; }

    Hoja Leer(qsizetype indice) override
    {
        Comprobar(freexl_select_active_worksheet(libro_, static_cast<unsigned short>(indice)));
        unsigned int filas = 0;
        unsigned short columnas = 0;
        Comprobar(freexl_worksheet_dimensions(libro_, &filas, &columnas));
        Hoja hoja;
        for (unsigned int fila = 0; fila < filas; ++fila) {
            for (unsigned short columna = 0; columna < columnas; ++columna) {
                FreeXL_CellValue celda;
                Comprobar(freexl_get_cell_value(libro_, fila, columna, &celda));
                const QString texto = Texto(celda);
                if (!texto.isEmpty())
                    hoja.Poner(qint32(fila), columna, texto);
            }
        }
        hoja.RangoDeCeldas();
        return hoja;
    }

private:
    static QString Detalle(int resultado) { return QStringLiteral("FreeXL %1").arg(resultado); }

    void Comprobar(int resultado) const
    {
        if (resultado == FREEXL_OK)
            return;
        Fallar(resultado == FREEXL_BIFF_ILLEGAL_SST_INDEX ? FalloLibro::TextoCompartido : FalloLibro::Danado,
               Detalle(resultado));
    }

    static QString Texto(const FreeXL_CellValue& celda)
    {
        switch (celda.type) {
        case FREEXL_CELL_INT: return QString::number(celda.value.int_value);
        case FREEXL_CELL_DOUBLE: return TextoNumero(celda.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME: return QString::fromUtf8(celda.value.text_value);
        default: return {};
        }
    }

    const void* libro_ = nullptr;
    QStringList nombres_;
};

} // namespace

LibroExcel::LibroExcel(const QString& ruta) : ruta_(ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        throw ErrorLibro(ruta, FalloLibro::NoSeAbre, archivo.errorString());
    const QByteArray inicio = archivo.read(8);
    archivo.close();
    static const QByteArray kCompuesto = QByteArray::fromHex("D0CF11E0A1B11AE1");
    if (inicio.startsWith("PK"))
        formato_ = std::make_unique<FormatoXlsx>(ruta);
    else if (inicio == kCompuesto)
        formato_ = std::make_unique<FormatoXls>(ruta);
    else
        throw ErrorLibro(ruta, FalloLibro::NoEsLibro);
}

LibroExcel::~LibroExcel() = default;

qint32 LibroExcel::FilasUsadasHojaActiva()
{
    return formato_->Leer(formato_->HojaActiva()).Filas();
}

QStringList LibroExcel::PrimeraColumna(const QString& hoja)
{
    const QStringList hojas = formato_->Hojas();
    for (qsizetype i = 0; i < hojas.size(); ++i)
        if (hojas.at(i).compare(hoja, Qt::CaseInsensitive) == 0)
            return formato_->Leer(i).PrimeraColumna();
    throw ErrorLibro(ruta_, FalloLibro::SinHoja, hoja);
}

QStringList NombresDeColumna(const QStringList& celdas, bool primeraEsTitulo)
{
    QStringList nombres;
    for (qsizetype i = primeraEsTitulo ? 1 : 0; i < celdas.size(); ++i)
        if (!celdas.at(i).trimmed().isEmpty())
            nombres.append(celdas.at(i));
    return nombres;
}

} // namespace zeplar
