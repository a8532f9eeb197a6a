-- Twin of priority_scheduler.kivs: a processor shared by sixteen tasks for 100,000 ticks;
-- each tick runs the waiting task of the highest priority, raised by its time of waiting.
local priorite, reste, attente, arrivee, numero = {}, {}, {}, {}, {}
local par_priorite = { 0, 0, 0, 0, 0 }
local graine, creees, finies, reponse, plus_longue, heure = 99, 0, 0, 0, 0, 0
local attendue = ""

local function nouvelle(s)
  graine = (graine * 8121 + 28411) % 134456
  priorite[s] = 1 + graine % 5
  graine = (graine * 8121 + 28411) % 134456
  reste[s] = 1 + (graine // 3) % 12
  attente[s] = 0
  arrivee[s] = heure
  creees = creees + 1
  numero[s] = creees
end

for s = 0, 15 do nouvelle(s) end
for tick = 1, 100000 do
  local choix, meilleur = -1, -1
  for s = 0, 15 do
    local score = priorite[s] * 10 + attente[s]
    if reste[s] > 0 and score > meilleur then
      meilleur = score
      choix = s
    end
  end
  for s = 0, 15 do
    if reste[s] > 0 then attente[s] = attente[s] + 1 end
  end
  if attente[choix] > plus_longue then
    plus_longue = attente[choix]
    attendue = "tache-" .. numero[choix] .. " de priorite " .. priorite[choix]
  end
  attente[choix] = 0
  reste[choix] = reste[choix] - 1
  heure = heure + 1
  if reste[choix] == 0 then
    finies = finies + 1
    reponse = reponse + heure - arrivee[choix]
    par_priorite[priorite[choix]] = par_priorite[priorite[choix]] + 1
    nouvelle(choix)
  end
end
print("creees=" .. creees)
print("finies=" .. finies)
print("reponse=" .. reponse)
print("plus_longue=" .. plus_longue)
print("attendue$=" .. attendue)
for p = 1, 5 do print("par_priorite[" .. p .. "]=" .. par_priorite[p]) end
