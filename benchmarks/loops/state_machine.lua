-- Twin of state_machine.kivs: a machine of four states driven by 300,000 pseudo-random inputs.
etat, x, a, b, c, d = 0, 7, 0, 0, 0, 0
for i = 1, 300000 do
  x = math.fmod(x * 75 + 74, 65537)
  local e = math.fmod(x, 3)
  if etat == 0 then
    etat = math.fmod(e + 1, 3)
    a = a + 1
  elseif etat == 1 then
    etat = e + 1
    b = b + e
  elseif etat == 2 then
    etat = e
    c = c + 1
  else
    etat = 0
    d = d + x
  end
end
for _, name in ipairs({ "etat", "a", "b", "c", "d" }) do
  print(name .. "=" .. string.format("%d", _G[name]))
end
