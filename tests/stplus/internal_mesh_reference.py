#!/usr/bin/env python3
# Planet-ring mesh of data/Planetenstufe.ste by ISO 6336-2 (Z_B) and ISO 6336-3 method B for the
# internal gear (Y_F, Y_S), from the file's geometry and the ring's actual root diameter.
from math import *
m=2.5; an=radians(20); b=radians(10); z1=39; z2=-99; a=77.0; bw=30.0
hK=0.1; da1=105.25; da2=-249.3; df2=-260.6179
at=atan(tan(an)/cos(b)); mt=m/cos(b)
d1=z1*mt; d2=z2*mt; db1=d1*cos(at); db2=d2*cos(at)
ad=(z1+z2)*mt/2
awt=acos(abs(ad)*cos(at)/a)
dNa1=da1-2*hK; dNa2=da2-2*hK      # tip form circles (edge break; the ring gear's grows in magnitude)
pbt=pi*mt*cos(at)
ga=sqrt(dNa1**2-db1**2)/2 - sqrt(dNa2**2-db2**2)/2 + a*sin(awt)
ea=ga/pbt
eb=bw*sin(b)/(pi*m)
M1=tan(awt)/sqrt((sqrt(dNa1**2/db1**2-1)-2*pi/z1)*(sqrt(dNa2**2/db2**2-1)+(ea-1)*2*pi/abs(z2)))
ZB=max(1,M1-eb*(M1-1))
print("eps_alpha",ea,"eps_beta",eb,"M1",M1,"Z_B",ZB)
# ring gear, ISO 6336-3 internal gear (substitute rack of the cutter's basic rack)
hfP=1.25*m; rhofP=0.25*m; spr=0.0
bb=asin(sin(b)*cos(an))
zn=z2/(cos(bb)**2*cos(b)); dn=m*zn; dbn=dn*cos(an); dan=dn+da2-d2
ean=ea/cos(bb)**2
den=2*(z2/abs(z2))*sqrt((sqrt(dan**2/4-dbn**2/4)+pi*m*cos(an)*(ean-1))**2+dbn**2/4)
dfn=dn+df2-d2
sFn=m*2*(pi/4+(hfP/m-rhofP/m)*tan(an)+(rhofP-spr)/(m*cos(an))-rhofP/m*cos(pi/6))
ye=(den-dfn)/2
hFe=m*(ye/m-(pi/4-(ye/m-hfP/m)*tan(an))*tan(an)-rhofP/m*(1-sin(pi/6)))
rhoF=rhofP
YF=6*(hFe/m)/((sFn/m)**2)
L=sFn/hFe; qs=sFn/(2*rhoF)
YS=(1.2+0.13*L)*qs**(1/(1.21+2.3/L))
print("sFn",sFn,"hFe",hFe,"Y_F",repr(YF),"Y_S",repr(YS),"Z_B",repr(ZB))
