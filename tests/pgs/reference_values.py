#!/usr/bin/env python3
"""Independent reference values for the planetary stage tests, from the textbook formulas.

Run: python3 tests/pgs/reference_values.py
"""
from math import cos, tan, atan, acos, sin, pi, sqrt, radians, log10

def inv(a):
    return tan(a) - a

AN = radians(20)

def kstar_design(zZ, zP, zH, p, beta, K, bd1, TZ, nZ):
    TZm = TZ / p
    TP = zP * TZm / zZ
    if zP < zZ:
        u = zZ / zP
        d1 = ((u + 1) * 2000 * TP / K / bd1 / u) ** (1 / 3)
        mn = cos(abs(beta)) * d1 / zP
    else:
        u = zP / zZ
        d1 = ((u + 1) * 2000 * TZm / K / bd1 / u) ** (1 / 3)
        mn = cos(abs(beta)) * d1 / zZ
    adZP = (zZ + zP) * mn / (2 * cos(beta))
    adPH = (zP + zH) * mn / (2 * cos(beta))
    a = (adZP - adPH) / 2
    print("K*: d1 %.6f m_n %.6f a %.6f b %.4f/%.4f/%.4f" % (d1, mn, a, d1 * bd1 + .2, d1 * bd1 + .2, d1 * bd1 + .6))
    TH = -zH * TZ / zZ
    TS = (1 - zH / zZ) * TZ
    nS = nZ / (1 - zH / zZ)
    nP = (1 - 1 / (1 - zH / zZ)) * (-zZ / zP) * nZ
    print("   T_H %.6f T_S %.6f T_stat %.6f n_S %.6f n_P %.6f T_P %.6f" % (TH, TS, 1.6 * TZ, nS, nP, TP))
    return mn, a

def centre_design(zZ, zP, zH, p, beta, a, bd1, TZ):
    cb = cos(beta)
    mZP = cb * 2 * a / (zZ + zP)
    mPH = cb * (-2 * a) / (zP + zH)
    mn = (mZP + mPH) / 2
    d1 = min(zZ, zP) * mn / cb
    at = atan(tan(AN) / cb)
    adZP = (zZ + zP) * mn / (2 * cb)
    adPH = (zP + zH) * mn / (2 * cb)
    awZP = acos(cos(at) * adZP / a)
    awPH = acos(cos(at) * abs(adPH) / a)
    xZ = (zZ + zP) * (inv(awZP) - inv(at)) / (2 * tan(AN))
    xH = (zP + zH) * (inv(awPH) - inv(at)) / (2 * tan(AN))
    b = d1 * bd1 + 0.2
    TZm = TZ / p
    TP = zP * TZm / zZ
    if zP < zZ:
        u = zZ / zP
        dP = zP * mn / cb
        K = (u + 1) * 2000 * TP / dP ** 2 / (b - .2) / u
    else:
        u = zP / zZ
        dZ = zZ * mn / cb
        K = (u + 1) * 2000 * TZm / dZ ** 2 / (b - .2) / u
    print("a=%g: m_n %.6f b %.4f x_Z %.6f x_H %.6f K* %.6f awZP %.8f awPH %.8f" % (a, mn, b, xZ, xH, K, awZP, awPH))

kstar_design(24, 24, -72, 3, radians(20), 7.2, 1, 500, 3000)
centre_design(24, 24, -72, 3, radians(20), 65, 1, 500)
centre_design(23, 48, -118, 3, radians(20), 60, 1, 500)
# Root size factor, case-hardened gear: 1 - 0.45 log10(m_n / 5) inside 0.45 <= m_n <= 20.
for m in (0.4, 1.771332, 5, 20, 20.01):
    print("Y_X(%g) = %.6f" % (m, 1 - 0.45 * log10(m / 5) if 0.45 <= m <= 20 else 1.0))
# Sizing with 3 planets and T_Z 300: the sun is sized by 100 N m per mesh.
u = 1
print("d_Z(T_Z 300, p 3, K* 5, b/d 0.8, 20/20) = %.6f" % ((2000 * 100 / 5 / 0.8 * (u + 1) / u) ** (1 / 3)))

# Mesh geometry of the stage 23/48/-118, beta 20 deg, built for a = 60 (tip and root from the
# basic rack 1.0/1.4, planet shift 0, h_K 0.1), where no root form circle limits anything.
def mesh(zZ, zP, zH, beta, a0, a=None):
    cb = cos(beta)
    mn = (cb * 2 * a0 / (zZ + zP) + cb * (-2 * a0) / (zP + zH)) / 2
    a = a0 if a is None else a
    at = atan(tan(AN) / cb)
    adZP = (zZ + zP) * mn / (2 * cb)
    adPH = (zP + zH) * mn / (2 * cb)
    awZP0 = acos(cos(at) * adZP / a0)
    awPH0 = acos(cos(at) * abs(adPH) / a0)
    x = {'Z': (zZ + zP) * (inv(awZP0) - inv(at)) / (2 * tan(AN)), 'P': 0.0,
         'H': (zP + zH) * (inv(awPH0) - inv(at)) / (2 * tan(AN))}
    z = {'Z': zZ, 'P': zP, 'H': zH}
    da = {k: 2 * mn + 2 * x[k] * mn + z[k] * mn / cb for k in z}
    df = {k: 2 * x[k] * mn + z[k] * mn / cb - 2.8 * mn for k in z}
    db = {k: z[k] * mn / cb * cos(at) for k in z}
    dFa = {k: da[k] - 0.2 for k in z}
    awZP = acos(cos(at) * adZP / a)
    awPH = acos(cos(at) * abs(adPH) / a)
    SZP = (zZ + zP) * (inv(awZP) - inv(at)) / (2 * tan(AN))
    SPH = (zP + zH) * (inv(awPH) - inv(at)) / (2 * tan(AN))
    lZP, lPH = 2 * a * sin(awZP), 2 * a * sin(awPH)
    t = lambda d, b: sqrt(d * d - b * b)
    NfZ = sqrt(db['Z'] ** 2 + (lZP - t(dFa['P'], db['P'])) ** 2)
    NfPZ = sqrt(db['P'] ** 2 + (lZP - t(dFa['Z'], db['Z'])) ** 2)
    NfPH = sqrt(db['P'] ** 2 + (lPH - t(dFa['H'], db['H'])) ** 2)
    NfH = -sqrt(db['H'] ** 2 + (lPH + t(dFa['P'], db['P'])) ** 2)
    gZP = 0.5 * (t(dFa['P'], db['P']) + t(dFa['Z'], db['Z'])) - a * sin(awZP)
    gPH = a * sin(awPH) + 0.5 * (t(dFa['P'], db['P']) - t(dFa['H'], db['H']))
    pbt = pi * mn / cb * cos(at)
    print("mesh a0=%g a=%g: m_n %.9f x_Z %.9f x_H %.9f S_ZP %.9f S_PH %.9f" % (a0, a, mn, x['Z'], x['H'], SZP, SPH))
    print("  d_b %.6f %.6f %.6f  d_a %.6f %.6f %.6f  d_f %.6f %.6f %.6f" % (db['Z'], db['P'], db['H'], da['Z'], da['P'], da['H'], df['Z'], df['P'], df['H']))
    print("  Nf %.6f %.6f %.6f %.6f  g %.6f %.6f  eps_a %.6f %.6f" % (NfZ, NfPZ, NfPH, NfH, gZP, gPH, gZP / pbt, gPH / pbt))
    bw = (min(zZ, zP) * mn / cb) * 1 + 0.2
    print("  eps_b (sun, b - 0.6) %.6f (ring, b - 0.6) %.6f" % (sin(beta) * (bw - 0.6) / (pi * mn), sin(beta) * (bw - 0.6) / (pi * mn)))
    print("  c* %.6f %.6f %.6f %.6f" % ((a - (da['Z'] + df['P']) / 2) / mn, (a - (da['P'] + df['Z']) / 2) / mn,
                                         (-a - (da['P'] + df['H']) / 2) / mn, (-a - (da['H'] + df['P']) / 2) / mn))
    print("  d_w %.6f %.6f %.6f %.6f" % (2 * a * zZ / (zZ + zP), 2 * a * zP / (zZ + zP), -2 * a * zP / (zP + zH), -2 * a * zH / (zP + zH)))
    rho = lambda aw, d: tan(aw) * abs(d) / 2
    print("  Z_X %.6f %.6f %.6f" % (1 - .25 * log10(rho(awZP, db['Z']) / 20), 1 - .25 * log10(rho(awZP, db['P']) / 20), 1 - .25 * log10(rho(awPH, db['H']) / 20)))
    print("  fix: Z -> x_P %.9f x_H %.9f | P -> x_Z %.9f x_H %.9f | H -> x_P %.9f x_Z %.9f" % (
        SZP - x['Z'], SPH - (SZP - x['Z']), SZP, SPH, SPH - x['H'], SZP - (SPH - x['H'])))

mesh(23, 48, -118, radians(20), 60)
mesh(23, 48, -118, radians(20), 60, 60.3)

# Contact ratios of the K* design 24/24/-72 from the tip form circles d_a - 2 h_K (h_K 0.1; the
# ring gear's grows in magnitude); overlap ratios of the planet (face width less 2 x 0.1 chamfer).
def kstar_contact():
    beta = radians(20)
    mn, a = kstar_design(24, 24, -72, 3, beta, 7.2, 1, 500, 3000)
    at = atan(tan(AN) / cos(beta))
    d = {z: z * mn / cos(beta) for z in (24, -72)}
    dFa = {z: d[z] + 2 * mn - 0.2 for z in d}
    db = {z: d[z] * cos(at) for z in d}
    r = lambda z: sqrt((dFa[z] / db[z]) ** 2 - 1) - tan(at)
    eZP = (24 * r(24) + 24 * r(24)) / (2 * pi)
    ePH = (24 * r(24) - 72 * r(-72)) / (2 * pi)
    b = 45.240294 + 0.2
    eb = sin(beta) * (b - 0.2) / (pi * mn)
    print("K* contact: eps_a %.6f %.6f eps_b %.6f" % (eZP, ePH, eb))

kstar_contact()

# Mesh interference of a planetary stage from its gears: tooth numbers, module, angles, centre
# distance, tip diameters and tip edge breaks, and the root form diameters of the gear calculation.
# Each gear's tangent length at the mate's tip (as a diameter difference) keeps its sign: below 0
# the mate's tip reaches beyond the gear's base tangent point. The reserve (form overmass) is the
# radial distance of that contact above the root form circle, or beyond the tangent point the
# reserve at the base circle less the length by which the contact passes it; where a contact lies
# below the root form circle the active root diameter is that circle and the mate's active tip
# follows from it.
def interference(name, zZ, zP, zH, mn, beta, a, da, hK, dFf):
    AN = radians(20)
    at = atan(tan(AN) / cos(beta))
    z = {'Z': zZ, 'P': zP, 'H': zH}
    db = {k: z[k] * mn / cos(beta) * cos(at) for k in z}
    dFa = {'Z': da['Z'] - 2 * hK, 'P': da['P'] - 2 * hK, 'H': da['H'] - 2 * hK}
    aw = {'ZP': acos(cos(at) * (zZ + zP) * mn / (2 * cos(beta)) / a),
          'PH': acos(cos(at) * abs((zP + zH) * mn / (2 * cos(beta))) / a)}
    l = {m: 2 * a * sin(aw[m]) for m in aw}
    T = lambda k, d: sqrt(d * d - db[k] ** 2)
    t = {'Z': l['ZP'] - T('P', dFa['P']), 'PZ': l['ZP'] - T('Z', dFa['Z']),
         'PH': T('H', dFa['H']) - l['PH'], 'H': l['PH'] + T('P', dFa['P'])}
    gear = {'Z': 'Z', 'PZ': 'P', 'PH': 'P', 'H': 'H'}
    sgn = {'Z': 1, 'PZ': 1, 'PH': 1, 'H': -1}
    Nf, cF = {}, {}
    Na = {'Z': dFa['Z'], 'PZ': dFa['P'], 'PH': dFa['P'], 'H': dFa['H']}
    for k in ('Z', 'PZ', 'PH', 'H'):
        g = gear[k]
        d = sgn[k] * sqrt(db[g] ** 2 + t[k] ** 2)
        cF[k] = (d - dFf[g]) / 2 if t[k] >= 0 else (db[g] + t[k] - dFf[g]) / 2
        below = t[k] < 0 or d < dFf[g]
        Nf[k] = dFf[g] if below else d
        if below:
            tf = T(g, dFf[g])
            if k == 'Z': Na['PZ'] = sqrt(db['P'] ** 2 + (l['ZP'] - tf) ** 2)
            if k == 'PZ': Na['Z'] = sqrt(db['Z'] ** 2 + (l['ZP'] - tf) ** 2)
            if k == 'PH': Na['H'] = -sqrt(db['H'] ** 2 + (l['PH'] + tf) ** 2)
            if k == 'H': Na['PH'] = sqrt(db['P'] ** 2 + (l['PH'] - tf) ** 2)
    gZP = 0.5 * (T('P', Na['PZ']) + T('Z', Na['Z'])) - l['ZP'] / 2
    gPH = l['PH'] / 2 + 0.5 * (T('P', Na['PH']) - T('H', Na['H']))
    pbt = pi * mn / cos(beta) * cos(at)
    print(name)
    print("  signed tangent lengths Z %.6f PZ %.6f PH %.6f H %.6f" % (t['Z'], t['PZ'], t['PH'], t['H']))
    print("  reserve at the base circle Z %.6f P %.6f" % ((db['Z'] - dFf['Z']) / 2, (db['P'] - dFf['P']) / 2))
    print("  c_F  %.6f %.6f %.6f %.6f" % (cF['Z'], cF['PZ'], cF['PH'], cF['H']))
    print("  d_Nf %.6f %.6f %.6f %.6f" % (Nf['Z'], Nf['PZ'], Nf['PH'], Nf['H']))
    print("  d_Na %.6f %.6f %.6f %.6f" % (Na['Z'], Na['PZ'], Na['PH'], Na['H']))
    print("  g_alpha %.6f %.6f eps_alpha %.6f %.6f" % (gZP, gPH, gZP / pbt, gPH / pbt))

# The finder's default search (K* 7.2, b/d 1, T_Z 500, beta 20 deg): its stage 36/18/-72 opened
# and given the module 1.75 in "Profilverschiebung" mode (a, tips and roots kept), the same with the
# sun's tip 1.4 mm larger, and its first stage 30/15/-60. The root form diameters are those of the
# gear calculation.
interference("36/18/-72 at m_n 1.75", 36, 18, -72, 1.75, radians(20), 48.93584551461079,
             {'Z': 68.654064606295805, 'P': 36.030167596555266, 'H': -127.08931745214738}, 0.1,
             {'Z': 63.265561138040653, 'P': 31.391263300936362, 'H': -133.4570610817662})
interference("36/18/-72 at m_n 1.75, sun tip 1.4 mm larger", 36, 18, -72, 1.75, radians(20), 48.93584551461079,
             {'Z': 68.654064606295805 + 1.4, 'P': 36.030167596555266, 'H': -127.08931745214738}, 0.1,
             {'Z': 63.265561138040653, 'P': 31.391263300936362, 'H': -133.4570610817662})
print("  c*_Z %.6f (planet root 27.855118188199899)" % ((48.93584551461079 - (68.654064606295805 + 1.4 + 27.855118188199899) / 2) / 1.75))
interference("30/15/-60 of the finder's default search", 30, 15, -60, 2.0437623520888426, radians(20), 48.93584551461079,
             {'Z': 69.335318723658744, 'P': 36.711421713918213, 'H': -126.40806333478444}, 0.1,
             {'Z': 61.851248535454992, 'P': 30.575253670154613, 'H': -135.05812817234536})
